/*
 * Turns a touch on the hub into a walk, a shop or the way up. ccTouchEnded finds the tapped cell,
 * AStarLine gives the hero a path over the grid that fillWalkGrid must have filled beforehand, and
 * walkOn moves him along it one step at a time. The last touch point, kept in the config, marks a
 * repeated tap.
 */
#include <utility>

#include "hub/CGameFloorIntroduceLayer.h"
#include "hub/CGameHomeLayer.h"
#include "widgets/CGameAudio.h"

namespace {

bool isFigure(Gid id) {
    return gid::between(id, gid::FirstPrincess, gid::RivalPrincess21);
}

int AStarLineArray(Gid id) {
    return isFigure(id) || id == gid::Wall ? walk_code::Blocked : walk_code::Free;
}

}  // namespace

void CGameHomeLayer::fillWalkGrid() {
    for (int y = 0; y < kHubRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) config().homeWalkGrid[y][x] = AStarLineArray(gidOf({x, y}));
    }
}

void CGameHomeLayer::ccTouchEnded(const Touch& touch) {
    // One touch is swallowed after skipNextTouch was set; the exchange comes first, so the mark is
    // cleared even while the revive flag is up.
    if (std::exchange(skipNextTouch, false) || config().getGameHomeRevive()) return;
    const Vec2 at = mapPositionOfTouch(touch);
    if (at.x >= tiledMap->width() || at.y >= tiledMap->height()) return;

    const Cell cell = tileCoordForPosition(*tiledMap, at);
    const bool isRepeat = config().getGameTouchPoint() == asPoint(cell);
    config().setGameTouchPoint(asPoint(cell));
    if (at.x < 0 || at.y < 0) return;

    const Gid id = gidOf(cell);
    // A tap on the cell the hero stands on is an arrival there: one who waited on the gate while the door
    // keeper opened it goes up.
    if (cell == hero->cell() && hero->isStanding()) {
        SpecialGird();
        // The hero may just have set off through the exit, and then neither path nor shop must
        // follow.
        if (engine::director().isChangingScene()) return;
    }
    if (!isRepeat) {
        AStarLine(cell);
        if (id != gid::None) TurnShop(id);
    }
    if (isFigure(id)) {
        playSound(SoundClick);
    } else {
        showTarget(cell, AStarLineArray(id) == walk_code::Blocked);
    }
}

void CGameHomeLayer::AStarLine(Cell target) {
    hero->follow(findPath(config().homeWalkGrid, hero->cell(), target));
}

void CGameHomeLayer::walkOn() {
    if (hero->isMidStep()) return;
    if (hero->isReadyToStep()) {
        hero->turnToNextCell();
        hero->step();
    } else {
        hero->halt();  // a walk that was stopped between two steps must not go on on the spot
    }
    engine::log("go update ok");
}

void CGameHomeLayer::SpecialGird() {
    if (gidOf(hero->cell()) == gid::HubExit) MapturnUp();
}

void CGameHomeLayer::MapturnUp() {
    if (!config().getGame0CengDoor()) return;
    leaveWhenNoScreenIsOpen([this] {
        CGameConfig& state = config();
        hero->stopWalk();
        skipNextTouch = true;
        // Both values come from this layer's mapNumber: the config moves on to the next number,
        // while the door key takes the name of the map being left.
        state.setMapNumber(mapNumber + 1);
        state.setcsDoorvaluekey(state.getGameMapStructs(mapNumber)->name);
        state.setcsDoorvalue("a");
        fadeToScene(CGameFloorIntroduceLayer::scene());
    });
}
