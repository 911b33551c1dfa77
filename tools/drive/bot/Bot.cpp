/*
 * Plays the game one frame at a time by looking at the front screen and choosing what to do there.
 * Act sends a popup to the handlers for popups, lets a moving hero go on, and otherwise decides
 * for the floor, the hub or the title. What takes several screens, such as flying or drinking, is
 * remembered in a few fields that the later screens read. After each frame the journal is kept and
 * progress is watched, so a game that gets nowhere ends in a DriveError.
 */
#include "bot/Bot.h"

#include <algorithm>

#include "bot/Wishes.h"
#include "engine/app/Director.h"
#include "hub/CGameHomeLayer.h"
#include "hub/EndingScene.h"
#include "playfield/CGamePlayLayer.h"
#include "shell/CGameBeginLayer.h"
#include "shell/NoticePanel.h"
#include "state/CGameConfig.h"
#include "widgets/MapGeometry.h"

namespace bot {
namespace {

constexpr int kFramesBetweenChecks = 600;
// 20 minutes at 60 frames a second, 72000 frames. It must be a multiple of the frames between
// checks, or the limit would be passed unseen until a later check.
constexpr int kMostFramesWithoutProgress = 20 * 60 * 60;

// The innermost popup that is open over a layer, or the layer itself.
Node& frontOf(Node& layer) {
    const auto& children = layer.children();
    // Searches from the last child backwards and goes down into the first popup it meets, so a
    // question opened over the bag is found before the bag.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (dynamic_cast<ModalLayer*>(child->get()) != nullptr) return frontOf(**child);
    }
    return layer;
}

Cell cellOf(const CGameHomeLayer& hub, Gid wanted) {
    for (int y = 0; y < kHubRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            if (hub.gidOf({x, y}) == wanted) return {x, y};
        }
    }
    throw DriveError(engine::format("the hub has no %d", wanted));
}

// The game's path finder takes doors and stairs for ground, so its way may not be the bot's.
bool walksFreelyTo(const CGamePlayLayer& floor, Cell target) {
    const Path path = findPath(config().playWalkGrid, floor.walker().cell(), target);
    // The cells at both ends are exempt: the hero stands on one, and the target may itself be a
    // door or a monster. Of five cells the middle three must be ground.
    return !path.empty() && std::all_of(path.begin() + 1, path.end() - 1,
                                        [&](Cell cell) { return isGround(floor.gidOf(cell)); });
}

}  // namespace

Node* frontScreen() {
    if (engine::director().isChangingScene()) return nullptr;
    return &frontOf(*engine::director().runningScene()->children().front());
}

bool isAtRest() {
    const auto* map = dynamic_cast<const MapLayer*>(frontScreen());
    // During a fade the front screen is null, and the cast of null is null, so the answer is no.
    // With a popup open the front screen is not a map, with the same result.
    return map != nullptr && map->walker().isStanding() && !config().getGameHomeRevive();
}

Bot::Bot(Driver& game, Style style)
    : game_(game), style_(style), planner_(style.rival), inRound2_(config().isRound2) {
    startAfresh();
}

void Bot::startAfresh() {
    planner_.startAfresh();
    // Counts from the highest floor seen, so a bot started on a late save does not close the zones
    // below it. In zone 3 the end is 3 * kFloorsPerZone.
    journal_ = {.nextZoneEnd = zoneOfFloor(highestFloor()).number * kFloorsPerZone};
}

void Bot::act() {
    // The screen is looked up anew for each frame and not kept, as the last touch may have closed
    // it.
    if (Node* screen = frontScreen()) {
        answer(*screen);
    } else {
        game_.step();
    }
    keepJournal();
    watchProgress();
}

void Bot::playUntil(const std::function<bool()>& done) {
    while (!done()) act();
}

void Bot::climbTo(int floor) {
    playUntil([&] { return config().getMapNumber() == floor && isAtRest(); });
}

void Bot::finishRound() {
    playUntil([] {
        return config().getMapNumber() == kGameFinished &&
               dynamic_cast<EndingScene*>(frontScreen()) != nullptr;
    });
}

void Bot::answer(Node& screen) {
    if (dynamic_cast<ModalLayer*>(&screen) != nullptr) return answerPopup(screen);
    // The handlers for floor and hub below rely on this: they run only when the hero stands still
    // and nothing is open.
    if (dynamic_cast<MapLayer*>(&screen) != nullptr && !isAtRest()) return game_.step();
    if (const auto* floor = dynamic_cast<CGamePlayLayer*>(&screen)) return onFloor(*floor);
    if (const auto* hub = dynamic_cast<CGameHomeLayer*>(&screen)) return inHub(*hub);
    if (dynamic_cast<CGameBeginLayer*>(&screen) != nullptr) return onTitle();
    tapBesideButtons();  // the splash, a zone's introduction, an ending
}

void Bot::onTitle() {
    if (!pressIfShown("btn_index_continue1.png")) game_.press("btn_index_start1.png");
}

void Bot::inHub(const CGameHomeLayer& hub) {
    const auto tap = [&](Gid id) {
        const Cell cell = cellOf(hub, id);
        game_.tapCell(cell.x, cell.y);
    };
    if (!config().getGame0CengDoor()) return tap(gid::DoorKeeper);
    // The upgrade comes before leaving, because the last line takes him back up.
    if (style_.strengthens && gearToUpgrade()) return tap(gid::FreedPrincess7);
    const Zone& zone = zoneOfFloor(highestFloor());
    zone.number == 1 ? tap(gid::HubExit) : flyTo(zone.firstFloor);
}

void Bot::onFloor(const CGamePlayLayer& floor) {
    // The order matters, since one touch is made per frame. Whatever covers the floor goes first,
    // then a potion that an encounter was broken off for, then the equipment, and only then a
    // move.
    if (pressIfShown(kOkButton.normal)) return;
    if (floor.childByTag(CGamePlayLayer::TagPanel) != nullptr) return tapBesideButtons();
    if (drinkingFor_) return openBag();
    if (style_.strengthens && openEquipment()) return;
    // He flies back for an upgrade only when the highest floor seen is the first of its zone. That
    // is also where inHub sends him afterwards, so the trip loses no ground.
    if (style_.strengthens && gearToUpgrade() && isFirstFloorOfZone(highestFloor())) return flyTo(kHubFloor);

    const std::optional<Move> move = planner_.next(floor);
    if (!move) giveUp("there is nothing left to do, and no way up");
    move->flight ? flyTo(*move->flight) : walk(floor, move->walk);
}

void Bot::walk(const CGamePlayLayer& floor, const std::vector<Cell>& way) {
    // Looks from the far end for the last cell that the game would reach by a free path, so one
    // tap covers as much of the way as it can. If the fourth cell lies behind a door and the third
    // does not, the third is tapped. When none will do, the search stops at the first cell, so the
    // way must not be empty.
    const auto target =
        std::find_if(way.rbegin(), way.rend() - 1, [&](Cell cell) { return walksFreelyTo(floor, cell); });
    game_.tapCell(target->x, target->y);
}

void Bot::flyTo(int floor) {
    // Only noted here. The bag then uses the feather, and the transfer popup reads this floor to
    // choose its button.
    flyingTo_ = floor;
    openBag();
}

void Bot::openBag() {
    // Forgets the last choice, so that inBag first selects a thing and does not press the use
    // button straight away.
    chosenInBag_ = gid::None;
    game_.press("btn_main_pack1.png");
}

bool Bot::openEquipment() {
    const std::optional<Gear> gear = gearToStrengthen();
    if (gear) game_.press(*gear == Gear::Sword ? "btn_main_at1.png" : "btn_main_df1.png");
    return gear.has_value();
}

void Bot::keepJournal() {
    if (std::exchange(inRound2_, config().isRound2) != inRound2_) startAfresh();
    journal_.seconds += Driver::kFrameSeconds;
    // The last floor of a zone still belongs to it; the zone is closed on the first frame above.
    if (config().getMapNumber() > journal_.nextZoneEnd) journal_.closeZone();
}

// Fights do not count: he could go on beating monsters that come back for ever.
void Bot::watchProgress() {
    if (++framesWithoutProgress_ % kFramesBetweenChecks != 0) return;
    std::size_t progress = highestFloor();
    for (int floor = 1; floor <= kTopFloor; ++floor)
        progress += config().getGameMapStructs(floor)->removed.size();
    // Any change in the sum counts as progress, a drop too. The sum is the highest floor seen plus
    // all that has been removed from the floors.
    if (std::exchange(progress_, progress) != progress) framesWithoutProgress_ = 0;
    if (framesWithoutProgress_ >= kMostFramesWithoutProgress)
        giveUp("nothing has come of the last 20 minutes");
}

void Bot::giveUp(const std::string& why) const {
    throw DriveError(engine::format("on floor %d, having seen %d, %s. The screen:\n%s",
                                    config().getMapNumber(), highestFloor(), why.c_str(),
                                    game_.tree().c_str()));
}

}  // namespace bot
