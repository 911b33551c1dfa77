/*
 * Turns a tap into a walk and the cells on the way into events. The end of a touch picks a target
 * cell, AStarLine plans a path to it and hands that to the hero, and before each step takeNextStep
 * asks MapMonsterType whether the cell ahead stops him. If it does, he halts there and a screen
 * may open; SpecialGird handles a cell that he enters, whose position it reads from the config.
 * The touch point, the opponent and the walk grid are shared through the config too.
 */
#include <utility>

#include "playfield/CGamePlayLayer.h"
#include "playfield/CellRules.h"
#include "state/Hero.h"
#include "widgets/CGameAudio.h"
#include "widgets/Guard.h"

namespace {

constexpr int kMechanismPromptZ = 0;

}  // namespace

void CGamePlayLayer::ccTouchEnded(const Touch& touch) {
    // The exchange stands first so that the flag is used up by this one touch even when `ending`
    // is set.
    if (std::exchange(skipNextTouch, false) || ending) return;
    if (battleNoticeOpen) {
        closeBattleNotice();
        return;
    }
    releaseSwitch();

    const Vec2 at = mapPositionOfTouch(touch);
    if (at.y > tiledMap->height()) return;
    engine::log("pp.x = %f , pp.y = %f", at.x, at.y);
    const Cell cell = tileCoordForPosition(*tiledMap, at);
    // Compared before the setter overwrites the old point. A second tap on the same cell replays
    // the marker but plans no new path, until MapMonsterType clears the point and the cell counts
    // as new again.
    const bool isNewTarget = asPoint(cell) != config().getGameTouchPoint();
    config().setGameTouchPoint(asPoint(cell));
    if (at.x < 0 || at.x >= tiledMap->width() || at.y < 0) return;

    if (isNewTarget) AStarLine(cell);
    showTarget(cell, AStarLineArray(cell) == walk_code::Blocked);
}

walk_code::Code CGamePlayLayer::AStarLineArray(Cell cell) const {
    return walkCodeOf(gidOf(cell));
}

// The first search in AStarLine uses this stored grid, while its retry reads the live layer. A
// changed tile therefore reaches the first search only after the grid is filled again.
void CGamePlayLayer::AStarLineUpdate() const {
    auto& grid = config().playWalkGrid;
    for (int y = 0; y < kFloorRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) grid[y][x] = AStarLineArray({x, y});
    }
}

void CGamePlayLayer::AStarLine(Cell target) {
    Path path = findPath(config().playWalkGrid, hero->cell(), target);
    if (path.empty()) {
        // With only walls and barriers in the way, he walks up to the first figure that he meets.
        int retryGrid[kFloorRows][kMapColumns]{};
        // People, monsters and mechanisms keep the 0 of the empty grid, so a path may run through
        // them. With a monster in a corridor, the first search fails, this one passes through its
        // cell, and takeNextStep halts the hero in front of it.
        for (int y = 0; y < kFloorRows; ++y) {
            for (int x = 0; x < kMapColumns; ++x) {
                const int code = AStarLineArray({x, y});
                if (code == walk_code::Blocked || code == walk_code::Barrier) retryGrid[y][x] = code;
            }
        }
        path = findPath(retryGrid, hero->cell(), target);
    }
    hero->follow(std::move(path));
}

// False if the next cell stopped the hero.
bool CGamePlayLayer::takeNextStep() {
    DeleteSprite();
    if (!hero->isReadyToStep()) return true;
    if (MapMonsterType(hero->turnToNextCell())) {
        hero->halt();
        return false;
    }
    hero->step();
    return true;
}

// Judges the cell ahead and opens the screen that it calls for. True if the hero may not enter it.
bool CGamePlayLayer::MapMonsterType(Cell cell) {
    CGameConfig& state = config();
    const Gid id = gidOf(cell);
    if (id != gid::None) {
        // An empty cell leaves the previous opponent in place. What is stored may be a replacement
        // from opponentFor, while the tests below go by the cell's own GID.
        state.setGameMonsterGID(opponentFor(id, floorNumber));
        state.setGameBattelMonsterPos(asPoint(cell));
    }
    state.setGameTouchPoint(kNoTouchPoint);

    const Meeting meeting = meetingWith(id, floorNumber);
    if (meeting.princessNumber) state.setPrincessNumber(*meeting.princessNumber);
    if (id == gid::Well) playSound(SoundWater);
    switch (meeting.kind) {
        case Meeting::WalkOn: return false;
        case Meeting::Halt: break;
        case Meeting::Quest: GameTaskCallBack(); break;
        case Meeting::Talk: GameTalkCallBack(); break;
        case Meeting::Encounter: GameKuangCallBack(); break;
        case Meeting::Mechanism: showPrompt(id, kMechanismPromptZ); break;
        case Meeting::Door:
        case Meeting::Barrier: canOpen(id) ? GameKuangCallBack() : refuse(id); break;
    }
    return true;
}

// A door's prompt appears only if passGuard agrees; for a barrier the guard is not even asked,
// since the first half of the condition already holds.
void CGamePlayLayer::refuse(Gid obstacle) {
    playSound(SoundJiGuan);
    config().setGameBattleBegin(false);
    config().setGameBoxType(obstacle);
    if (!gid::isDoor(obstacle) || passGuard()) showPrompt(obstacle);
}

// The cell that the hero is entering takes effect.
void CGamePlayLayer::SpecialGird() {
    const Cell cell = asCell(config().getGameSpecialGird());
    const Gid id = gidOf(cell);
    if (gid::isPotion(id) || gid::isGem(id) || gid::isKey(id)) {
        pickUpLoot(cell, id);
    } else if ((gid::isQuestItem(id) && id != gid::Flower) || gid::isPassageItem(id) || id == gid::Bomb) {
        pickUpItem(cell, id);
    } else if (gid::isChest(id)) {
        openChest(cell, id);
    } else if (gid::isStairs(id)) {
        takeStairs(id);
    } else if (id == gid::GateSwitch) {
        pressSwitch(cell);
    }
}

// Keys and potions are stored for later, but a gem raises the hero's record at once: the red one
// `att`, otherwise `def`, by the amount that XMLItemNumber reads.
void CGamePlayLayer::pickUpLoot(Cell cell, Gid item) {
    takeTile(cell);
    if (gid::isKey(item)) {
        playSound(SoundKey);
        gainKey(item);
    } else if (gid::isPotion(item)) {
        playSound(SoundJianBlood);
        addToBag(item);
    } else {
        playSound(SoundJianGum);
        (item == gid::RedGem ? heroRecord().att : heroRecord().def) += XMLItemNumber(item);
    }
    ShowDisappearLabel(XMLItemMessage(item), item);
}

void CGamePlayLayer::pickUpItem(Cell cell, Gid item) {
    takeTile(cell);
    playSound(item == gid::Bomb ? SoundJianGum : SoundJianWuPin);
    if (item == gid::Bomb) ++heroRecord().bombCount;
    PlayMessage(item, XMLItemMessage(item));
}

void CGamePlayLayer::openChest(Cell cell, Gid chest) {
    takeTile(cell);
    playSound(SoundOpenBox);
    // Fetched in a statement of its own because the call also sets `taskAward`. As two arguments
    // of one call, the old award could be read before the new one is set.
    const std::string text = XMLItemShiTouMessage(chest);
    PlayMessage(taskAward, text);
}

// Sets `taskAward`, marks it as obtained if it is an upgrade stone, and returns its text.
std::string CGamePlayLayer::XMLItemShiTouMessage(Gid chest) {
    taskAward = eventXml().floor(floorNumber).npc(chest).number("TASKAWARD");
    obtainStone(taskAward);
    return XMLItemMessage(taskAward);
}

void CGamePlayLayer::takeStairs(Gid stairs) {
    if (stairs == gid::StairsUpA && floorNumber == kRivalsFloor && !config().getGame90CengDoor()) return;
    // The bag must stay usable to its end, and the first sword's lesson is given only once.
    leaveWhenNoScreenIsOpen([this, stairs] {
        config().setcsDoorvalue(std::string(1, gid::stairsLetter(stairs)));
        gid::isStairsUp(stairs) ? MapturnUp() : MapturnDown();
    });
}
