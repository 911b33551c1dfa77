/*
 * Finds out by playing whether the game still answers. returnToMap() looks at the screen in front,
 * touches its way out and repeats this until the hero is at rest; proveGameIsAlive() then tries
 * the pause keys and the map. The order matters, because the later proofs use the running map
 * without checking that there is one. Nothing is remembered between calls: each decision is read
 * afresh from the screens and the configuration. A failed expectation becomes a DriveError through
 * require() and ends the proof.
 */
#include "Probe.h"

#include <algorithm>
#include <optional>

#include "Screen.h"
#include "combat/CGameBattleLayer.h"
#include "combat/CGameUpgradeEquipmentYinDaoLayer.h"
#include "combat/TimingBar.h"
#include "hub/CGameHomeLayer.h"
#include "playfield/CGamePlayLayer.h"
#include "playfield/CellRules.h"
#include "shell/AlertLayerYs.h"
#include "shell/CGameBeginLayer.h"
#include "shell/CGameStopLayer.h"
#include "shell/NoticePanel.h"

using bot::frontScreen;

namespace {

constexpr Vec2 kBesideButtons{20, 600};
constexpr double kSecondsBetweenTouches = 0.25;
constexpr int kMostTouches = 400;
// A hero who hardly scratches a monster that hardly scratches him is in for a long fight.
constexpr int kMostStrikes = 20000;

template <class T>
bool is(const Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw DriveError(otherwise);
}

// The order of the pictures decides, not that of the buttons: the first picture that any button
// shows wins.
const MenuItem* buttonShowing(const Node& screen, std::initializer_list<std::string_view> pictures) {
    const std::vector<const MenuItem*> buttons = buttonsOf(screen);
    for (const std::string_view picture : pictures) {
        const auto found = std::ranges::find(buttons, picture, &MenuItem::content);
        if (found != buttons.end()) return *found;
    }
    return nullptr;
}

// Null if a tap anywhere is the way on.
const MenuItem* wayOutOf(const Node& screen) {
    if (is<MapLayer>(&screen)) return buttonShowing(screen, {kOkButton.normal});
    if (is<AlertLayerYs>(&screen)) return buttonShowing(screen, {kYesButton.normal});
    if (is<CGameBeginLayer>(&screen)) {
        return buttonShowing(screen, {"btn_index_continue1.png", "btn_index_start1.png"});
    }
    // This screen is left by pressing a button that belongs to its parent, so the search starts
    // there.
    if (is<CGameUpgradeEquipmentYinDaoLayer>(&screen)) {
        return buttonShowing(*screen.parent(), {"btn_upgrade1.png", "btn_main_at1.png"});
    }
    const MenuItem* closer = buttonShowing(screen, {kCloseButton.normal, kNoButton.normal, kOkButton.normal,
                                                    "btn_back_s1.png", "btn_talk_chat1.png"});
    // With no known closing button, the first button of any kind is taken. Null therefore means
    // that the screen has no buttons at all.
    const std::vector<const MenuItem*> buttons = buttonsOf(screen);
    return closer != nullptr || buttons.empty() ? closer : buttons.front();
}

void fight(Driver& game, const CGameBattleLayer& battle) {
    const TimingBar& bar = *game.find<TimingBar>();
    // The wait also ends if the battle stops asking for a tap, so the bar is not waited for in
    // vain.
    require(game.waitUntil([&] { return !battle.awaitsTap() || bar.aim() != Strike::Miss; }),
            "the timing bar never allows a hit");
    game.tap(kBesideButtons);
    require(!battle.awaitsTap(), "the battle in front takes no tap");
}

// The null check must come first. A hero who stands still is not enough: a panel or an OK button
// on the map also means that something is open.
bool isAtRest() {
    const MapLayer* map = runningMap();
    return map != nullptr && frontScreen() == map && map->walker().isStanding() &&
           map->walker().isVisible() && map->childByTag(CGamePlayLayer::TagPanel) == nullptr &&
           wayOutOf(*map) == nullptr;
}

bool isGameOver() {
    return config().isRound2 && (config().isEndGameGood || config().isEndGameHide);
}

void provePauseWorks(Driver& game) {
    game.key(engine::Key::Menu);
    require(is<CGameStopLayer>(frontScreen()), "the menu key does not pause");
    game.key(engine::Key::Back);
    require(isAtRest(), "the back key does not end the pause");
}

bool isInHub() {
    return is<CGameHomeLayer>(runningMap());
}

// A cell may be hidden by a button of the top bar.
bool canTap(Driver& game, Cell cell) {
    const MapLayer& map = *runningMap();
    return cell.x >= 0 && cell.x < kMapColumns && cell.y >= 0 && cell.y < rowsOf(map) &&
           std::ranges::none_of(buttonsOf(map), [&](const MenuItem* button) {
               return button->boundsInWorld().contains(game.cellCentre(cell.x, cell.y));
           });
}

bool isBareGround(Cell cell) {
    const Gid id = runningMap()->gidOf(cell);
    // The grid is indexed by row, then column, and unchecked, so the cell must lie on the map. The
    // hub's exit is left out because a step onto it would lead away.
    return isInHub() ? id != gid::HubExit && config().homeWalkGrid[cell.y][cell.x] == walk_code::Free
                     : id == gid::None;
}

bool opensAScreen(Cell cell) {
    const Gid id = runningMap()->gidOf(cell);
    if (const auto* hub = dynamic_cast<const CGameHomeLayer*>(runningMap())) {
        return gid::isPrincess(id) && hub->figureOf(id) != nullptr;
    }
    const Meeting::Kind kind = meetingWith(id, config().getMapNumber()).kind;
    return kind != Meeting::WalkOn && kind != Meeting::Halt;
}

std::vector<Cell> cellsBeside(Driver& game, Cell cell) {
    std::vector<Cell> cells{
        {cell.x - 1, cell.y}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x, cell.y + 1}};
    std::erase_if(cells, [&](Cell beside) { return !canTap(game, beside); });
    return cells;
}

// The cells from beside the hero, over bare ground, to the nearest one that passes the test.
std::vector<Cell> wayTo(Driver& game, bool (*isGoal)(Cell)) {
    std::vector<Cell> seen{runningMap()->walker().cell()};
    std::vector<std::vector<Cell>> ways{{}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (const Cell next : cellsBeside(game, seen[i])) {
            std::vector<Cell> way = ways[i];
            way.push_back(next);
            // The goal is tested before the ground, since a door or a monster is a goal that
            // cannot be walked over.
            if (isGoal(next)) return way;
            if (!isBareGround(next) || std::ranges::count(seen, next) > 0) continue;
            seen.push_back(next);
            ways.push_back(std::move(way));
        }
    }
    return {};
}

// A second tap on the cell that was tapped last is ignored, so his own cell is tapped first.
void tapAfresh(Driver& game, Cell cell) {
    // If a button covers his own cell, a point in the corner is tapped instead.
    const Cell own = runningMap()->walker().cell();
    if (config().getGameTouchPoint() == asPoint(cell))
        game.tap(canTap(game, own) ? game.cellCentre(own.x, own.y) : Vec2{1, 1});
    game.tapCell(cell.x, cell.y);
}

void stepOnto(Driver& game, Cell cell) {
    tapAfresh(game, cell);
    require(game.waitUntil([&] { return isAtRest() && runningMap()->walker().cell() == cell; }, 2),
            engine::format("the hero does not walk to %d %d", cell.x, cell.y));
}

void proveMapWorks(Driver& game) {
    // Any bare neighbour is already a goal, so this is one step, or none if he is shut in.
    for (const Cell cell : wayTo(game, isBareGround)) stepOnto(game, cell);
    std::vector<Cell> way = wayTo(game, opensAScreen);
    // With nothing to open within reach, the single step is all that is asked for.
    if (way.empty()) return;
    const Cell goal = way.back();
    // The goal itself is not stepped onto. He walks to the cell beside it, and the tap in opens()
    // does the rest.
    way.pop_back();
    for (const Cell cell : way) stepOnto(game, cell);
    const auto opens = [&] {
        tapAfresh(game, goal);
        return game.waitUntil([] { return is<ModalLayer>(frontScreen()); }, 1);
    };
    // A signal that a damaged save has left standing may close the screen once.
    if (opens()) return;
    require(opens(), engine::format("nothing opens at %d %d", goal.x, goal.y));
}

}  // namespace

bool returnToMap(Driver& game) {
    game.wait(kSecondsBetweenTouches);  // for input that is still held back
    // The wait is in the loop's header so that it also follows the continue after a strike.
    for (int touches = 0, strikes = 0;; game.wait(kSecondsBetweenTouches)) {
        game.waitForFade();
        if (isAtRest()) return true;
        // There is no third round: the title only leads to the last ending again.
        if (is<CGameBeginLayer>(frontScreen()) && isGameOver()) return false;
        const Node* screen = frontScreen();
        if (screen == nullptr) throw DriveError("nothing is on screen");
        const Node& front = *screen;
        if (const auto* battle = dynamic_cast<const CGameBattleLayer*>(&front);
            battle && battle->awaitsTap()) {
            // Strikes are counted apart from touches, and each one sets the touches back to zero,
            // so a long fight is not taken for a screen without a way out.
            require(++strikes < kMostStrikes, "the fight does not end");
            fight(game, *battle);
            touches = 0;
            continue;
        }
        // Turns without a touch count too. On a map with neither button nor panel nothing is
        // tapped, as that could send the hero off; he is only given time to come to rest.
        require(++touches < kMostTouches, "there is no way out of this screen");
        if (const MenuItem* button = wayOutOf(front)) {
            game.press(*button);
        } else if (&front != runningMap() || front.childByTag(CGamePlayLayer::TagPanel) != nullptr) {
            game.tap(kBesideButtons);
        }
    }
}

void proveGameIsAlive(Driver& game) {
    if (!returnToMap(game)) return;
    // A count left over here fails the proof even if the keys and the map would still respond.
    require(config().getGameCntNotTwoTimes() == 0, "the guard is up with nothing open");
    provePauseWorks(game);
    proveMapWorks(game);
}
