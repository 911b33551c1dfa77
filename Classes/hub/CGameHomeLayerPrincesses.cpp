/*
 * Fills the hub with its princesses, keeps the bubbles over their heads up to date and answers a
 * tap on one of them. sendAwayAbsentPrincesses clears the cells of those who have not come yet, so
 * it has to run before PrincessSprite reads a cell and sets up a figure there. After that,
 * updateBubbles swaps chat and reward bubbles, telling them apart by tag, and TurnShop stores the
 * chosen princess in the config before it opens a shop or talk.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Random.h"
#include "hub/CGameHomeLayer.h"
#include "hub/CGameTalkLayer.h"
#include "hub/PrincessBubbles.h"
#include "shops/CGameShopBuyLayer.h"
#include "shops/CGameShopLayer.h"
#include "shops/Rewards.h"
#include "state/Hero.h"
#include "widgets/Figures.h"
#include "widgets/Guard.h"

namespace {

constexpr Gid kStillPrincess = 14;
constexpr std::array kGroundTiles{426, 476};
constexpr Gid kShimmeringTile = 437;
constexpr int kChatPictures = 4;
constexpr int kWelcomeCrosses = 3;

// Princess 21 has no cell: she stands on her twin's.
bool hasOwnCell(Gid id) {
    return gid::between(id, gid::FirstPrincess, gid::CollectorPrincess);
}

bool isFixture(Gid id) {
    return id == gid::Wall || id == gid::HubExit || std::ranges::count(kGroundTiles, id) > 0;
}

// Calls visit(princess) for whoever lives on the cell of that GID.
void forEachResident(Gid id, auto&& visit) {
    // For an ordinary GID the visit happens once. The cell of RivalPrincess6 is shared, so there
    // the two flags decide, and the visit may happen twice or not at all.
    if (id != gid::RivalPrincess6) return visit(id);
    if (config().getGameHomePrincess6()) visit(gid::RivalPrincess6);
    if (config().getGameHomePrincess21()) visit(gid::RivalPrincess21);
}

int randomBelow(int count) {
    // With a count of 4, a fraction of 0.6 gives 2.4 and so 2; the cap keeps a product of 4 down
    // to 3. The count must be at least 1.
    return std::min(static_cast<int>(engine::random::fraction() * static_cast<float>(count)), count - 1);
}

int randomBubbleDelay() {
    return 3 * randomBelow(8);
}

bool takeBubble(Node* figure, PrincessAction tag) {
    // A princess who is not in the hub has no figure. The result tells the caller whether a bubble
    // was really removed and may be replaced.
    if (figure == nullptr || figure->childByTag(tag) == nullptr) return false;
    figure->removeChildByTag(tag);
    return true;
}

void resumeChat(Node* figure) {
    if (!takeBubble(figure, TagRewardBubble)) return;
    // Drawn in a statement of its own, since C++ leaves the order in which arguments are evaluated
    // open and both draws use the same generator.
    const int delay = randomBubbleDelay();
    AddPaopao(randomBelow(kChatPictures), *figure, delay);
}

void addFirstBubble(Node& figure, Gid princess, int chatPicture, int delay) {
    const TimedReward* reward = rewardOf(princess);
    if (princess == gid::DoorKeeper && !config().getGame0CengDoor()) {
        // Her question carries the tag of a reward bubble, so that resumeChat can find it later
        // and put a chat picture in its place.
        addTalkBubble(figure, eventXml().text("FIRSTASKWORDS"), {figure.width() / 2 - 8, figure.height()},
                      TagRewardBubble);
    } else if (reward != nullptr && timerRecord(reward->timer).ready) {
        AddPaopaoother(reward->bubble, figure, delay);
    } else {
        AddPaopao(chatPicture, figure, delay);
    }
}

// It lies on the ground, and does not breathe with her.
void AddShadow(Node& holder, Vec2 corner) {
    addPicture(holder, "shadow_monster.png", setCoordinate(corner) + Vec2{0, 8}).setAnchor(kFootAnchor);
}

// The first visit lists everybody but the door keeper as absent.
void PrincessTiledPos(const TileLayer& logic, std::vector<Vec2>& absent) {
    absent.clear();
    forEachCell(logic, [&](Cell cell, Gid id) {
        if (id != gid::None && id != gid::DoorKeeper && !isFixture(id)) absent.push_back(asPoint(cell));
    });
}

void DeletePrincessTiledPos(const TileLayer& logic, std::vector<Vec2>& absent) {
    std::erase_if(
        absent, [&](Vec2 at) { return std::ranges::count(config().homeGids, gidAt(logic, asCell(at))) > 0; });
}

void DeleteTiledMapPos(TileLayer& logic, Cell cell) {
    if (hasOwnCell(gidAt(logic, cell))) logic.removeTile(cell.x, cell.y);
}

void choosePrincess(Gid princess) {
    config().setGameTouchPoint(kNoTouchPoint);  // so that she can be tapped twice running
    config().setGameShopGID(princess);
    config().setPrincessNumber(princess);
}

}  // namespace

// The map holds every princess; the hub's list of removed cells says who is not here yet.
void CGameHomeLayer::sendAwayAbsentPrincesses() {
    std::vector<Vec2>& absent = config().getGameMapStructs(mapNumber)->removed;
    if (config().getGameFirstPlay()) {
        config().setGameFirstPlay(false);
        PrincessTiledPos(*logicLayer, absent);
    }
    engine::log("go home 4");
    // Must come before the tiles are removed: it finds those who have arrived by the GIDs still on
    // the layer, and a cleared cell has none to compare.
    DeletePrincessTiledPos(*logicLayer, absent);
    for (const Vec2 at : absent) DeleteTiledMapPos(*logicLayer, asCell(at));
}

void CGameHomeLayer::PrincessSprite(Cell cell, int z) {
    const int variant = randomBelow(kChatPictures);
    if (!hasOwnCell(gidOf(cell))) return;
    forEachResident(gidOf(cell), [&](Gid princess) { addPrincess(princess, cell, z, variant); });
}

// The variant picks her chat and her pace, so that the court does not move in step.
void CGameHomeLayer::addPrincess(Gid princess, Cell cell, int z, int variant) {
    // Variants 0 to 3 give pauses of 10, 2, 4 and 6, and first bubbles delayed by 30, 6, 12 and
    // 18. Variant 0 is set apart because doubling it would leave no pause at all.
    const int pause = variant == 0 ? 10 : 2 * variant;
    Sprite& figure = addPicture(*background, smallPicture(princess), {}, z, princess);
    placeOnCell(figure, *tiledMap, cell, Placement::Centre);
    if (princess != kStillPrincess) {
        figure.runAction(
            act::forever(act::sequence(act::delay(static_cast<float>(pause)), idleRound(princess))));
    }
    AddShadow(*background, PositionFortileCoord(*tiledMap, cell));
    addFirstBubble(figure, princess, variant, 3 * pause);
}

void CGameHomeLayer::updateBubbles() {
    if (std::exchange(doorKeeperBubblePending, false)) resumeChat(figureOf(gid::DoorKeeper));
    engine::log("go update");
    // Dropping comes first: a figure whose timer was claimed and is ready again needs its chat
    // bubble back before raiseReadyBubbles can swap it for the new reward.
    dropClaimedBubbles();
    engine::log("go update 0");
    raiseReadyBubbles();
    engine::log("go update 1");
}

void CGameHomeLayer::dropClaimedBubbles() {
    for (int i = 0; i < CGameConfig::kTimerCount; ++i) {
        if (!std::exchange(timerRecord(i).claimed, false)) continue;
        if (const TimedReward* reward = rewardOfTimer(i)) resumeChat(figureOf(reward->princess));
    }
}

void CGameHomeLayer::raiseReadyBubbles() {
    for (int i = 0; i < CGameConfig::kTimerCount; ++i) {
        if (!timerRecord(i).ready) continue;
        engine::log("go update i=%d", i);
        const TimedReward* reward = rewardOfTimer(i);
        Node* figure = reward != nullptr ? figureOf(reward->princess) : nullptr;
        // A figure that already shows its reward has no chat bubble, so repeated passes add no
        // second one. Without a reward the figure is null and takeBubble fails.
        if (takeBubble(figure, TagChatBubble)) AddPaopaoother(reward->bubble, *figure, randomBubbleDelay());
    }
}

void CGameHomeLayer::TurnShop(Gid id) {
    engine::log("click shop %d", id);
    if (isFixture(id) || id == kShimmeringTile) return;
    if (id != gid::DoorKeeper) return forEachResident(id, [this](Gid princess) { serve(princess); });

    choosePrincess(id);
    if (config().getGame0CengDoor()) {
        setGameShopBuyLayer(&openModal<CGameShopBuyLayer>(*this, kScreenZ));
    } else {
        meetDoorKeeper();
    }
}

void CGameHomeLayer::serve(Gid princess) {
    choosePrincess(princess);
    TurnShopCallBack();
}

void CGameHomeLayer::TurnShopCallBack() {
    if (passGuard()) setGameShopLayer(&openModal<CGameShopLayer>(*this, kScreenZ));
}

void CGameHomeLayer::meetDoorKeeper() {
    CGameConfig& state = config();
    doorKeeperBubblePending = true;
    guideBubblePending = true;
    state.setGameNewPlayerShopPaopao(true);
    state.setGameMonsterGID(gid::DoorKeeper);
    state.setGame0CengDoor(true);
    setGameTalkLayer(&openModal<CGameTalkLayer>(*this, kScreenZ));
    // A bag without a cross receives three, one that holds a cross already receives one more.
    // Saving comes last so that it covers the flags as well.
    addToBag(gid::Cross, bagHas(gid::Cross) ? 1 : kWelcomeCrosses);
    state.SaveConfig();
}
