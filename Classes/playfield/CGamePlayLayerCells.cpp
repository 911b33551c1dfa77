#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "playfield/CGamePlayLayer.h"
#include "playfield/CellRules.h"
#include "playfield/ObjectSprites.h"
#include "state/AnimatePacker.h"
#include "widgets/CGameAudio.h"

namespace {

bool hasYetToAppear(Gid id, int floor) {
    if (id == gid::NightQueen && floor != kRivalsFloor) return true;
    return gid::isRival(id) && !config().getGame90CengJuQing();
}

}  // namespace

void CGamePlayLayer::MonsterSprite(Cell cell, int z) {
    // The counter keeps two seeds of one millisecond apart.
    engine::random::seed(static_cast<unsigned>(engine::clock::microseconds() / 1000) + spriteSeedCounter++);

    if (gidOf(cell) == gid::GamblerRematch && !config().getGameMonsterDUBO()) setGid(cell, gid::None);
    if (hasYetToAppear(gidOf(cell), floorNumber)) return;
    const auto [sprite, listed] = addObjectSprite(*background, *tiledMap, cell, gidOf(cell), z, helpWords);
    if (sprite != nullptr && listed) objectSprites.push_back(sprite);
}

void CGamePlayLayer::showFigures(Gid id) {
    forEachCellOf(*logicLayer, id, [this](Cell cell) {
        if (objectAt(cell) == nullptr) MonsterSprite(cell, cell.y);
    });
}

Sprite* CGamePlayLayer::objectAt(Cell cell) const {
    const auto found = std::ranges::find(objectSprites, cell, [this](const Sprite* sprite) {
        return tileCoordForPosition(*tiledMap, sprite->position());
    });
    return found != objectSprites.end() ? *found : nullptr;
}

void CGamePlayLayer::recordCell(Cell cell) const {
    config().getGameMapStructs(floorNumber)->removed.push_back(asPoint(cell));
}

// Recorded along with the item's effect, so that no save can hold the one without the other.
void CGamePlayLayer::takeTile(Cell cell) {
    setGid(cell, gid::None);
    recordCell(cell);
}

// The sprite of what the hero has picked up goes when his step ends. So does that of a thing with no
// effect, whose tile is still there.
void CGamePlayLayer::DeleteSprite() {
    const Cell cell = hero->cell();
    Sprite* sprite = objectAt(cell);
    if (sprite == nullptr || gidOf(cell) == gid::GateSwitch) return;
    if (gidOf(cell) != gid::None) recordCell(cell);
    std::erase(objectSprites, sprite);
    sprite->removeFromParent();
    config().SaveConfig();
}

// The tile is still there, and decides whether the cell is recorded.
void CGamePlayLayer::DeleteSpriteEx(Cell cell) {
    Sprite* sprite = objectAt(cell);
    if (sprite == nullptr) return;
    if (staysCleared(gidOf(cell))) recordCell(cell);
    std::erase(objectSprites, sprite);
    sprite->removeFromParent();
}

// The hub has one place for whichever of the rivals comes home.
void CGamePlayLayer::DeletePrincessSprite(Cell cell) const {
    const Gid princess = gidOf(cell);
    const bool isRival = princess == gid::RivalPrincess21 || princess == gid::DoorKeeper;
    config().homeGids.push_back(isRival ? gid::RivalPrincess6 : princess);
}

void CGamePlayLayer::clearCell(Cell cell) {
    DeleteSpriteEx(cell);
    setGid(cell, gid::None);
}

void CGamePlayLayer::changeCell(Cell cell, Gid into, int z) {
    DeleteSpriteEx(cell);
    setGid(cell, into);
    MonsterSprite(cell, z);
}

void CGamePlayLayer::sendHome(Cell cell) {
    DeletePrincessSprite(cell);
    clearCell(cell);
}

// An opened door or gate stays on screen, on the last frame of its opening.
void CGamePlayLayer::DoorAction(Gid type) {
    const Cell cell = asCell(config().getGameBattelMonsterPos());
    Sprite* sprite = objectAt(cell);
    if (sprite == nullptr) return;
    if (type == gid::GateSwitch) {
        doorFlag = !doorFlag;
        sprite->stopAllActions();
        sprite->runAction(playOnce(doorFlag ? anim::GateSwitch1 : anim::GateSwitch2));
        return;
    }
    recordCell(cell);
    std::erase(objectSprites, sprite);
    if (type == gid::YellowDoor) engine::log("运行351 开黄门");
    sprite->runAction(playOnce(type == gid::Gate ? anim::Gate : anim::doorOpening(type)));
}

void CGamePlayLayer::pressSwitch(Cell cell) {
    playSound(SoundOpenDoor);
    config().setGameBattelMonsterPos(asPoint(cell));
    DoorAction(gid::GateSwitch);
    forEachCellOf(*logicLayer, gid::Gate, [this](Cell gate) {
        setGid(gate, gid::None);
        config().setGameBattelMonsterPos(asPoint(gate));
        DoorAction(gid::Gate);
    });
    config().setGameTouchPoint(kNoTouchPoint);
    config().SaveConfig();
}

// The gates stay open.
void CGamePlayLayer::releaseSwitch() {
    if (!doorFlag || gidOf(tileCoordForPosition(*tiledMap, hero->position())) == gid::GateSwitch) return;
    forEachCellOf(*logicLayer, gid::GateSwitch, [this](Cell cell) {
        config().setGameBattelMonsterPos(asPoint(cell));
        DoorAction(gid::GateSwitch);
    });
}

void CGamePlayLayer::pushStones(Gid stone, Gid target) {
    forEachCellOf(*logicLayer, stone, [this](Cell cell) { clearCell(cell); });
    // A target's sprite is scenery, which the solved tile is drawn over.
    forEachCellOf(*logicLayer, target, [&](Cell cell) {
        recordCell(cell);
        changeCell(cell, replayedAs(target), cell.y);
    });
    config().SaveConfig();
}
