/*
 * Answers what a tile's GID means, by range tests and small tables: how a path search sees it,
 * what stops the hero there, whom he faces and what a rebuilt floor shows in its place. Nothing is
 * stored here, but several answers read the hero's record or the config, so the same GID can give
 * another result later. walkCodeOf serves the planning of a path and meetingWith the step itself;
 * they classify separately, so a new kind of tile has to be considered in both.
 */
#include "playfield/CellRules.h"

#include <algorithm>
#include <array>

#include "hub/Quests.h"
#include "state/CGameConfig.h"
#include "state/Hero.h"

namespace {

using gid::between;

constexpr int kMerchantFloor = 15;
constexpr int kBookKeeperNumber = 96;      // he gives no quest
constexpr Gid kLastBlockingMonster = 310;  // a path may lead through the three after it
constexpr Gid kLastReturningMonster = 322;

// A meeting without a princess number leaves the one in the config as it was. EnchantedPrincess3
// carries the number of FreedPrincess3, so both work on the same quest record.
struct NumberedMeeting {
    Gid id;
    Meeting meeting;
};
// Those who are not a princess that gives the quest of her own number.
constexpr std::array kNumberedMeetings{
    NumberedMeeting{gid::FreedPrincess3, {Meeting::Talk, gid::FreedPrincess3}},
    NumberedMeeting{gid::FreedPrincess7, {Meeting::Talk}},
    NumberedMeeting{gid::ShieldPrincess, {Meeting::Talk, gid::ShieldPrincess}},
    NumberedMeeting{gid::DuelPrincess, {Meeting::Talk, gid::DuelPrincess}},
    NumberedMeeting{gid::PassingPrincess, {Meeting::Talk, gid::PassingPrincess}},
    NumberedMeeting{gid::EnchantedPrincess3, {Meeting::Talk, gid::FreedPrincess3}},
    NumberedMeeting{gid::EnchantedPrincess7, {Meeting::Quest, quest::Statue}},
    NumberedMeeting{gid::Villager104, {Meeting::Quest, quest::ShoeLover}},
    NumberedMeeting{gid::Villager105, {Meeting::Quest, quest::Cobbler}},
    NumberedMeeting{gid::BookKeeper, {Meeting::Talk, kBookKeeperNumber}},
    NumberedMeeting{gid::Villager107, {Meeting::Quest, quest::GlassBlower}},
    NumberedMeeting{gid::WiltedFlower, {Meeting::Quest, quest::Flower}},
};

struct Carrier {
    int floor;
    Gid npc;
};
// A floor may appear only once, since the lookup stops at its first match: floor 7 gives 13, and a
// floor not listed gives None.
constexpr std::array<Carrier, 20> kCarriers{{
    {1, 1},  {7, 13},  {13, 24}, {14, 14}, {16, 10}, {21, 6},  {23, 21}, {28, 17}, {32, 15}, {36, 18},
    {42, 4}, {45, 23}, {47, 8},  {51, 19}, {62, 11}, {67, 12}, {72, 2},  {77, 16}, {82, 5},  {86, 20},
}};

bool talksFirst(Gid id) {
    return between(id, gid::Merchant, gid::Gatekeeper90) || id == gid::NightQueen || id == gid::FinalBoss ||
           gid::isBoss(id) || gid::isTalkingMonster(id) || id == gid::SwordInStone || id == gid::EmptyStone ||
           between(id, gid::BloomingFlower, gid::GemBox) || between(id, gid::Ice, gid::Well);
}

// A passage tile is settled by canCross alone and never reaches the later tests. Of the other
// numbered tiles, just the two solved stones can be walked on.
bool isSolid(Gid id) {
    if (gid::isPassage(id)) return !canCross(id);
    if (gid::isNumberedTile(id)) return id != gid::DesertStoneSolved && id != gid::IceStoneSolved;
    return gid::isScenery(id) || id == gid::Wall || id == gid::Gate;
}

}  // namespace

walk_code::Code walkCodeOf(Gid id) {
    if (gid::isPrincess(id) || between(id, gid::Captor, gid::Bystander) || gid::isBoss(id)) {
        return walk_code::Person;
    }
    // As barriers, Merchant and UnseenFighter stay closed in AStarLine's second search too, which
    // opens the cells of other people.
    if (id == gid::Merchant || id == gid::UnseenFighter || between(id, gid::FirstSwordBarrier, gid::GemBox)) {
        return walk_code::Barrier;
    }
    // 311 to 313 fail this test and come out as Free unless a later one catches them, so a path is
    // planned straight through; meetingWith can still stop the hero there.
    if (gid::isMonster(id) && !between(id, kLastBlockingMonster + 1, kLastBlockingMonster + 3)) {
        return walk_code::Monster;
    }
    if (id == gid::SwordInStone || id == gid::EmptyStone || id == gid::Well || gid::isStoneMechanism(id)) {
        return walk_code::Mechanism;
    }
    return isSolid(id) ? walk_code::Blocked : walk_code::Free;
}

Meeting meetingWith(Gid id, int floor) {
    // The order of the tests decides. An entry in the table overrides the wider ranges below, and
    // Merchant's quest on floor 15 must be tested before talksFirst, which would make it plain
    // talk.
    const auto numbered = std::ranges::find(kNumberedMeetings, id, &NumberedMeeting::id);
    if (numbered != kNumberedMeetings.end()) return numbered->meeting;
    if (gid::isPrincess(id)) return {Meeting::Quest, id};
    if (id == gid::Merchant && floor == kMerchantFloor) return {Meeting::Quest, quest::Merchant};
    if (talksFirst(id)) return {Meeting::Talk};
    if (gid::isSilentMonster(id) || id == gid::UnseenFighter || id == gid::BombRock) {
        return {Meeting::Encounter};
    }
    // These three are picked out first; whatever isDoor still matches afterwards halts the hero
    // without a prompt.
    if (id == gid::YellowDoor || id == gid::BlueDoor || id == gid::RedDoor) return {Meeting::Door};
    if (gid::isDoor(id)) return {Meeting::Halt};
    if (id == gid::BombDoor || gid::isSwordBarrier(id)) return {Meeting::Barrier};
    if (gid::isStoneMechanism(id)) return {Meeting::Mechanism};
    return {};
}

bool canOpen(Gid obstacle) {
    if (gid::isDoor(obstacle)) return keysHeld(gid::keyForDoor(obstacle)) > 0;
    if (obstacle == gid::BombDoor) return heroRecord().bombCount > 0;
    // Only the sword in the first slot counts. Anything that is neither a door nor BombDoor is
    // treated as a sword barrier, so callers should pass no other kind of tile.
    return heroRecord().swords[0].gid == gid::swordForBarrier(obstacle);
}

Gid opponentFor(Gid id, int floor) {
    const Gid beatenRival = config().getGame90CengBoss();
    if (id == gid::NightQueen && floor == kTopFloor) return beatenRival;
    if (id == gid::FinalBoss && beatenRival != gid::NightQueen) return gid::HiddenEndBoss;
    return id;
}

bool staysCleared(Gid id) {
    // Answered before the ranges below, so that these two stay away even if a range would bring
    // them back.
    if (id == gid::Gatekeeper90 || id == gid::SunKing) return true;
    return !between(id, gid::Merchant, gid::Bystander) && !gid::isBoss(id) &&
           !between(id, gid::FirstMonster, kLastReturningMonster);
}

// Moves a recorded GID on by one stage: a cell recorded as WiltedFlower comes back as
// BloomingFlower, and one recorded as BloomingFlower as PickedFlower. The two princesses change
// only once their flag in the config is set.
Gid replayedAs(Gid id) {
    switch (id) {
        case gid::EnchantedPrincess3: return config().npc23Changed ? gid::FreedPrincess3 : gid::None;
        case gid::EnchantedPrincess7: return config().npc24Changed ? gid::FreedPrincess7 : gid::None;
        case gid::SwordInStone: return gid::EmptyStone;
        case gid::WiltedFlower: return gid::BloomingFlower;
        case gid::BloomingFlower: return gid::PickedFlower;
        case gid::Ice: return gid::MeltedIce;
        case gid::DesertStoneTarget: return gid::DesertStoneSolved;
        case gid::IceStoneTarget: return gid::IceStoneSolved;
        default: return gid::None;
    }
}

std::string XMLItemMessage(Gid item) {
    return monsterRecord(item).text("MESSAGE");
}

int XMLItemNumber(Gid item) {
    const bool attacks = item == gid::RedGem || gid::isSword(item);
    // Potions are tested first, then red gems and swords. Everything else reads DEF, not just the
    // items that defend.
    return monsterRecord(item).number(gid::isPotion(item) ? "HP" : attacks ? "ATT" : "DEF");
}

Gid bubbleCarrierOn(int floor) {
    const auto carrier = std::ranges::find(kCarriers, floor, &Carrier::floor);
    return carrier != kCarriers.end() ? carrier->npc : gid::None;
}
