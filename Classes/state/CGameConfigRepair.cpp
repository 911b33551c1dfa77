// A save is outside input. Whatever in it would be used as an index, a cell, a file name or a divisor,
// or would overflow a sum, is checked here; only the value at fault is replaced or dropped.

#include <cmath>

#include "engine/core/Log.h"
#include "state/CGameConfig.h"
#include "state/NewGame.h"

namespace {

// Far beyond what play can reach, and small enough for the rules' sums and percentages.
constexpr int kStatLimit = 10'000'000;
// Two values at this limit add up to 2,000,000,000, still under the int maximum of 2,147,483,647;
// a third would overflow. A stat at its own limit times 100 gives 1,000,000,000, which fits too.
constexpr int kTallyLimit = 1'000'000'000;
constexpr float kFactorLimit = 100;
constexpr int kEquipmentLevelLimit = 150;

void logRepair(std::string_view what, const char* remedy) {
    engine::log("damaged save: %s %s", std::string(what).c_str(), remedy);
}

// The type of fresh is kept out of deduction, so T comes from the field alone. That lets callers
// pass a plain 0 for a float field or {} for a whole record.
template <class T>
void resetUnless(bool valid, T& field, const std::type_identity_t<T>& fresh, std::string_view what) {
    if (valid) return;
    logRepair(what, "reset");
    field = fresh;
}

// Both ends belong to the range. A NaN fails the comparison, so a float field that holds one is
// reset like a value out of range.
template <class T>
void keepWithin(T& field, std::type_identity_t<T> lowest, std::type_identity_t<T> highest,
                std::type_identity_t<T> fresh, std::string_view what) {
    resetUnless(lowest <= field && field <= highest, field, fresh, what);
}

// For a value that play never changes.
template <class T>
void keepEqual(T& field, const T& fresh, std::string_view what) {
    resetUnless(field == fresh, field, fresh, what);
}

// The entries that remain keep their order, and valid duplicates stay. However many entries go,
// the log gets one line for the list.
template <class T>
void dropInvalid(std::vector<T>& list, const auto& isValid, std::string_view what) {
    if (std::erase_if(list, [&](const T& entry) { return !isValid(entry); }) > 0) logRepair(what, "dropped");
}

void repairFloor(SGameMapName& record, int floor) {
    const SGameMapName fresh = startingFloor(floor);
    keepEqual(record.tmx, fresh.tmx, fresh.name + " tmx");
    keepEqual(record.mapNo, fresh.mapNo, fresh.name + " mapNo");
    keepEqual(record.name, fresh.name, fresh.name + " name");
    keepEqual(record.prevName, fresh.prevName, fresh.name + " prevName");

    // Cells are held as floats, so a fraction such as 3.5 must be refused along with -1 and count
    // itself. NaN fails the first comparison.
    const auto isIndex = [](float v, int count) {
        return v >= 0 && v < static_cast<float>(count) && v == std::trunc(v);
    };
    // The hub and the floors have walk grids with their own row counts, so the limit for y depends
    // on the floor.
    const int rows = floor == kHubFloor ? kHubRows : kFloorRows;
    const auto isCell = [&](engine::Vec2 cell) {
        return isIndex(cell.x, kMapColumns) && isIndex(cell.y, rows);
    };
    dropInvalid(record.removed, isCell, fresh.name + " removed cell");
}

// One row of the table that repairHero walks. The member pointer picks the same field in the
// loaded hero and in the fresh one, which supplies the replacement.
struct HeroNumber {
    const char* name;
    int SGameRole::*field;
    int lowest;
    int highest = kStatLimit;
};

// exp, hp and gold may be negative, so their lower ends lie below zero. Rows that start at 1
// refuse zero: an hpMax of 0 becomes the fresh hero's hpMax, and the other numbers stay. A row
// without a fourth value ends at kStatLimit.
constexpr HeroNumber kHeroNumbers[] = {
    {"level", &SGameRole::level, 1},
    {"maxLevel", &SGameRole::maxLevel, 1},
    {"exp", &SGameRole::exp, -kStatLimit, kTallyLimit},
    {"needExp", &SGameRole::needExp, 1, kTallyLimit},
    {"expMax", &SGameRole::expMax, 1},
    {"hp", &SGameRole::hp, -kStatLimit},
    {"hpMax", &SGameRole::hpMax, 1},
    {"hpBonus", &SGameRole::hpBonus, 0},
    {"hpTrainBase", &SGameRole::hpTrainBase, 1},
    {"att", &SGameRole::att, 0},
    {"attMax", &SGameRole::attMax, 1},
    {"attBonus", &SGameRole::attBonus, 0},
    {"attTrainBase", &SGameRole::attTrainBase, 1},
    {"def", &SGameRole::def, 0},
    {"defMax", &SGameRole::defMax, 1},
    {"defBonus", &SGameRole::defBonus, 0},
    {"defTrainBase", &SGameRole::defTrainBase, 1},
    {"gold", &SGameRole::gold, -kStatLimit, kTallyLimit},
    {"blueKeyCount", &SGameRole::blueKeyCount, 0},
    {"redKeyCount", &SGameRole::redKeyCount, 0},
    {"yellowKeyCount", &SGameRole::yellowKeyCount, 0},
    {"bombCount", &SGameRole::bombCount, 0},
    {"doubleHitLevel", &SGameRole::doubleHitLevel, 0},
    {"suckLevel", &SGameRole::suckLevel, 0},
    {"reflectLevel", &SGameRole::reflectLevel, 0},
    {"battlesWon", &SGameRole::battlesWon, 0, kTallyLimit},
};

// The bindings refer into equipment, so once a wrong id has emptied the whole piece, the later
// checks see the emptied values. With a valid id only the number at fault goes: level 151 becomes
// 0, while the id and the value stay.
template <class Equipment>
void repairEquipment(Equipment& equipment, bool (*isOfKind)(Gid), const std::string& what) {
    auto& [level, id, base, added] = equipment;
    resetUnless(id == gid::None || isOfKind(id), equipment, {}, what);
    keepWithin(level, 0, kEquipmentLevelLimit, 0, what + " level");
    keepWithin(base, 0, kStatLimit, 0, what + " value");
    keepWithin(added, 0, kStatLimit, 0, what + " bonus");
}

// A count of 0 is valid, so such an entry stays in the bag.
bool isBagEntry(SItems entry) {
    return gid::isBagItem(entry.gid) && entry.count >= 0 && entry.count <= kStatLimit;
}

void repairHero(SGameRole& hero, const SGameRole& fresh) {
    // Without a record, the zeros are not values that the player earned.
    resetUnless(!hero.name.empty(), hero, fresh, "hero");
    resetUnless(hero.pic == fresh.pic || hero.pic == kNoPicture, hero.pic, fresh.pic, "hero picture");
    for (const HeroNumber& number : kHeroNumbers) {
        keepWithin(hero.*number.field, number.lowest, number.highest, fresh.*number.field, number.name);
    }
    // The limit converts to float exactly, since 10,000,000 is below 2^24 = 16,777,216.
    keepWithin(hero.crit, 0, kStatLimit, fresh.crit, "crit");
    keepWithin(hero.miss, 0, kStatLimit, fresh.miss, "miss");
    repairEquipment(hero.swords[0], gid::isSword, "sword");
    repairEquipment(hero.shields[0], gid::isShield, "shield");
    dropInvalid(hero.items, isBagEntry, "bag entry");
}

// The line's number fixes these ids, so they are compared rather than range-checked. A mismatch
// takes the fresh id and leaves the line's other values alone.
void repairLine(UpgradeLine& line, const UpgradeLine& fresh) {
    keepEqual(line.gid, fresh.gid, "upgrade line");
    for (int i = 0; i < gid::StonesPerLine; ++i) {
        keepEqual(line.stones[i].gid, fresh.stones[i].gid, "upgrade stone");
    }
}

}  // namespace

// LoadConfig calls this after reading the keys and before isLoadedAsStored. In that order a
// replaced value shows up as a difference from the store, and the damaged file is kept.
void CGameConfig::repairSave() {
    repairProgress();
    for (int floor = kHubFloor; floor <= kTopFloor; ++floor) repairFloor(floors_[floor], floor);
    repairHero(hero(), startingHero(*this));
    for (int line = 0; line < kUpgradeLineCount; ++line) {
        repairLine(swordLines_[line], startingSwordLine(line));
        repairLine(shieldLines_[line], startingShieldLine(line));
    }
    for (int i = 0; i < kTimerCount; ++i) {
        keepEqual(timers_[i].iconGid, startingTimer(i).iconGid, "timer icon");
    }
    for (SGameHomePrincess& quest : quests_) keepWithin(quest.line, 0, kStatLimit, 0, "quest line");
    for (SGameShopPrincess& talk : shopPrincesses_) keepWithin(talk.talkLine, 0, kStatLimit, 0, "talk line");
    dropInvalid(homeGids, gid::isPrincess, "HomeGID entry");
}

void CGameConfig::repairProgress() {
    keepWithin(MapNumber_, kHubFloor, kGameFinished, kHubFloor, "MapNumber");
    resetUnless(gid::isRival(Game90CengBoss_), Game90CengBoss_, gid::NightQueen, "Game90CengBoss");
    keepWithin(GameNowTaskNumber_, 0, kQuestCount, 0, "GameNowTaskNumber");
    keepWithin(buff, daily_buff::None, daily_buff::Exp, daily_buff::None, "buff");
    // These multiply a reward, so their neutral value is 1: a stored 0 would wipe the reward out.
    // The fractions below are added, so theirs is 0.
    for (float* factor : {&GameEXP_, &GameGOLD_}) {
        keepWithin(*factor, 1, kFactorLimit, 1, "reward multiplier");
    }
    for (float* fraction : {&GameDEFUP_, &GameATTUP_, &GameCRITUP_, &GameMISSUP_}) {
        keepWithin(*fraction, 0, kFactorLimit, 0, "buff fraction");
    }
    for (int i = 0; i < kShopGoodCount; ++i) {
        // basePrices must follow the order of kShopGoods. The rise and the cap are not among the
        // saved keys, so only the price is checked.
        keepWithin(this->*kShopGoods[i].price, 0, kStatLimit, basePrices[i], "shop price");
    }
}
