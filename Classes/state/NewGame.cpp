/*
 * Builds the records that a play-through begins with and puts the game state back to them. NewGame
 * and startRound2 share resetPlayThrough, which sets the round flag, then clears the story, then
 * rebuilds floors, hero, equipment lines, timers and quests. The flag has to come first, since
 * startingHero reads it to pick the caps. The second round copies the hero before the reset and
 * lays his strength and gold over the fresh record afterwards.
 */
#include "state/NewGame.h"

#include <algorithm>

#include "engine/storage/Store.h"
#include "state/StoreKeys.h"

using engine::store;

namespace {

constexpr int kMaxLevel = 99;
constexpr int kMaxExp = 999999;
constexpr int kTrainBase = 100;
constexpr int kFirstRoundCap = 9999;
constexpr int kSecondRoundCap = 65535;
constexpr int kQuestSlots = 3;
constexpr int kSpinsPerDay = 3;

UpgradeLine startingLine(int line, Gid firstItem, Gid firstStone) {
    UpgradeLine result{.gid = firstItem + line};
    Gid next = firstStone + line * gid::StoneLineStride;
    for (UpgradeStone& stone : result.stones) stone.gid = next++;
    return result;
}

// The hero keeps his strength and his gold.
void carryIntoSecondRound(const SGameRole& veteran, SGameRole& hero) {
    using R = SGameRole;
    // attMax and defMax are not in the list: copying them would put the first round's cap of 9999
    // over the 65535 that startingHero has just set. Level, experience, keys, bag and equipment
    // are not carried either and start afresh.
    for (int R::*kept : {&R::hp, &R::hpMax, &R::hpBonus, &R::hpTrainBase, &R::att, &R::attBonus,
                         &R::attTrainBase, &R::def, &R::defBonus, &R::defTrainBase, &R::gold, &R::spare1}) {
        hero.*kept = veteran.*kept;
    }
    hero.crit = veteran.crit;
    hero.miss = veteran.miss;
}

}  // namespace

// The lower bound makes the hub its own previous floor, while floor 5 names floor 4.
SGameMapName startingFloor(int floor) {
    return {.tmx = floorName(floor) + ".tmx",
            .mapNo = floor,
            .name = floorName(floor),
            .prevName = floorName(std::max(floor - 1, kHubFloor))};
}

// Needs baseStats and isRound2 to be set already. Fields not named here, such as gold, the bonuses
// and the bag, take their zero or empty defaults.
SGameRole startingHero(const CGameConfig& state) {
    const CGameConfig::BaseStats& stats = state.baseStats;
    const int cap = state.isRound2 ? kSecondRoundCap : kFirstRoundCap;
    return {.name = state.heroName,
            .pic = kHeroPicture,
            .level = 1,
            .maxLevel = kMaxLevel,
            .needExp = stats.needExp,
            .expMax = kMaxExp,
            .hp = stats.hp,
            .hpMax = stats.hpMax,
            .hpTrainBase = kTrainBase,
            .att = stats.att,
            .attMax = cap,
            .attTrainBase = kTrainBase,
            .def = stats.def,
            .defMax = cap,
            .defTrainBase = kTrainBase,
            .crit = stats.crit,
            .miss = stats.miss};
}

UpgradeLine startingSwordLine(int line) {
    return startingLine(line, gid::StoneSword, gid::FirstSwordStone);
}

UpgradeLine startingShieldLine(int line) {
    return startingLine(line, gid::FirstShield, gid::FirstShieldStone);
}

// A timer without a buff keeps the icon None; each one starts ready, unclaimed and with no buff
// running.
SGameTime startingTimer(int index) {
    SGameTime time{.ready = true};
    switch (index) {
        case timer::ExpBuff: time.iconGid = gid::ExpBuffIcon; break;
        case timer::DefBuff: time.iconGid = gid::DefBuffIcon; break;
        case timer::AttBuff: time.iconGid = gid::AttBuffIcon; break;
        case timer::GoldBuff: time.iconGid = gid::GoldBuffIcon; break;
        case timer::CritBuff: time.iconGid = gid::CritBuffIcon; break;
        case timer::MissBuff: time.iconGid = gid::MissBuffIcon; break;
        default: break;
    }
    return time;
}

void CGameConfig::NewGame() {
    resetPlayThrough(false);
    GameEXP_ = GameGOLD_ = 1;
    GameDEFUP_ = GameATTUP_ = GameCRITUP_ = GameMISSUP_ = 0;
}

void CGameConfig::startRound2() {
    // This must be a copy, not a reference: the reset overwrites the record that hero() returns.
    const SGameRole veteran = hero();
    resetPlayThrough(true);
    carryIntoSecondRound(veteran, hero());
}

void CGameConfig::Gamesetup() {
    GamePauseMusicSound_ = false;
    GameBeginMusicOpen_ = true;
}

void CGameConfig::resetPlayThrough(bool secondRound) {
    isEndGameGood = isEndGameHide = false;
    isRound2 = secondRound;
    storeEndingsAndBubbles(true);
    // SaveConfig does not write these keys, so the new values have to go to the store here.
    store().setBool(store_key::Round2, isRound2);
    store().setBool(store_key::MayAskForRating, true);

    resetStory();
    resetRecords();
    for (int i = 0; i < kShopGoodCount; ++i) this->*kShopGoods[i].price = basePrices[i];
    GameYellowKeyNumber_ = GameBlueKeyNumber_ = GameRedKeyNumber_ = 0;
    loadMonsters();
}

void CGameConfig::resetStory() {
    MapNumber_ = kHubFloor;
    csDoorvalue_ = csDoorvaluekey_ = "";
    GameBattleOverTalk_ = GameBattleOverMonsterName_ = GameBattleOverBlack_ = GameMessageContent_ = " ";

    GameFirstPlay_ = GameReStart_ = GameStonesword_ = GameTaskGift_ = GameBagEmpty_ = true;
    GameNewPlayerGuidePaopao_ = GameNewPlayerShopPaopao_ = false;
    GameBagYinDao_ = GameBattleYinDao_ = GameUpgradeEquipmentYinDao_ = GameUpgradeEquipmentYinDaoLayer_ =
        false;
    GameTaskComplete_ = GameTransferClose_ = false;
    GameHomePrincess6_ = GameHomePrincess9_ = GameHomePrincess21_ = npc23Changed = npc24Changed = false;
    GameShiTouJiGuan_ShaMo_ = GameShiTouJiGuan_BingXue_ = GameMonsterDUBO_ = false;
    Game0CengDoor_ = Game90CengDoor_ = Game90CengJuQing_ = false;
    Game90CengBoss_ = gid::NightQueen;

    GameNowTaskNumber_ = GameJianElementNumber_ = GameDunElementNumber_ = 0;
    GameAcceptTaskNumber_ = kQuestSlots;
    GameShopPlayDayNumber_ = kSpinsPerDay;
}

void CGameConfig::resetRecords() {
    // The loop below replaces every floor record, which also empties the lists of changed cells;
    // only the hub's visited flag is carried across.
    const bool hubVisited = floors_[kHubFloor].visited;
    for (int floor = kHubFloor; floor <= kTopFloor; ++floor) floors_[floor] = startingFloor(floor);
    floors_[kHubFloor].visited = hubVisited;

    hero() = startingHero(*this);
    for (int line = 0; line < kUpgradeLineCount; ++line) {
        swordLines_[line] = startingSwordLine(line);
        shieldLines_[line] = startingShieldLine(line);
    }
    for (int i = 0; i < kTimerCount; ++i) timers_[i] = startingTimer(i);
    questsOver_.fill({});
    quests_.fill({});
    shopPrincesses_.fill({.talkReady = true});
    homeGids.clear();
}
