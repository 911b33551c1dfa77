/*
 * Keeps the hero's belongings and values: bag, keys, gold, passage items, upgrade stones, level
 * and fighting stats. The state lives in heroRecord() and config(), and these functions change it
 * in place. A key is counted in three places, the hero's record, the number shown and the bag, so
 * gaining and spending go through gainKey and spendKey to move them together. A level-up is left
 * as a flag in the config until takePendingLevelUp applies it.
 */
#include "state/Hero.h"

#include <algorithm>

#include "state/CGameConfig.h"

namespace {

// Ties a key's GID to its count in the hero's record and to the getter and setter of the number
// shown, so that one piece of code serves all three colours.
struct KeyCounters {
    Gid key;
    int SGameRole::*held;
    int (CGameConfig::*shown)() const;
    void (CGameConfig::*show)(int);
};

// Must follow the order of the GIDs 155, 156 and 157, because countersOf uses the distance from
// YellowKey as the index.
constexpr std::array kKeys{
    KeyCounters{gid::YellowKey, &SGameRole::yellowKeyCount, &CGameConfig::getGameYellowKeyNumber,
                &CGameConfig::setGameYellowKeyNumber},
    KeyCounters{gid::BlueKey, &SGameRole::blueKeyCount, &CGameConfig::getGameBlueKeyNumber,
                &CGameConfig::setGameBlueKeyNumber},
    KeyCounters{gid::RedKey, &SGameRole::redKeyCount, &CGameConfig::getGameRedKeyNumber,
                &CGameConfig::setGameRedKeyNumber},
};

const KeyCounters& countersOf(Gid key) {
    // A GID that is not a key falls outside the array, and at() throws std::out_of_range.
    return kKeys.at(key - gid::YellowKey);
}

// A slot's mark is not the GID of the item that fills it, and saves hold these marks.
struct Passage {
    Gid item;
    Gid ground;
    int slot;
    int mark;
};

// Slot and mark belong together: gainPassage writes the mark and canCross compares it. A changed
// mark would leave the holder of an older save unable to cross.
constexpr std::array kPassages{
    Passage{gid::Flippers, gid::Water, 0, 174},
    Passage{gid::MagmaShoes, gid::Lava, 1, 173},
    Passage{gid::Wings, gid::Sky, 2, 175},
};

}  // namespace

bool bagHas(Gid item) {
    return std::ranges::count(heroRecord().items, item, &SItems::gid) > 0;
}

// The bag can hold several entries of one item, since appendToBag does not look for an existing
// one. The last entry decides the count.
int bagCount(Gid item) {
    const auto& bag = heroRecord().items;
    const auto last = std::ranges::find(bag.rbegin(), bag.rend(), item, &SItems::gid);
    return last == bag.rend() ? 0 : last->count;
}

// Creates an empty entry if there is none, then changes all entries of the item. With entries of 2
// and 5, adding 1 leaves 3 and 6, and bagCount says 6.
void addToBag(Gid item, int count) {
    if (!bagHas(item)) appendToBag(item, 0);
    for (SItems& entry : heroRecord().items) {
        if (entry.gid == item) entry.count += count;
    }
}

void appendToBag(Gid item, int count) {
    heroRecord().items.push_back({item, count});
}

bool takeFromBag(Gid item) {
    if (!bagHas(item)) return false;
    addToBag(item, -1);
    // Entries that have run out must go, because bagHas asks for an entry and not for its count.
    std::erase_if(heroRecord().items, [item](SItems entry) { return entry.gid == item && entry.count <= 0; });
    return true;
}

// Drops the first entry whatever its count; further entries of the same item stay.
void removeBagEntry(Gid item) {
    auto& bag = heroRecord().items;
    if (const auto first = std::ranges::find(bag, item, &SItems::gid); first != bag.end()) bag.erase(first);
}

int keysHeld(Gid key) {
    return heroRecord().*countersOf(key).held;
}

int keysShown(Gid key) {
    return (config().*countersOf(key).shown)();
}

void gainKey(Gid key) {
    ++(heroRecord().*countersOf(key).held);
    (config().*countersOf(key).show)(keysShown(key) + 1);
    addToBag(key);
}

// The hero's own count goes down without a check, so a key must be held before the call.
void spendKey(Gid key) {
    --(heroRecord().*countersOf(key).held);
    // The bag is reduced first, so that the number shown is what remains there; after the last key
    // bagCount gives 0. If the bag had no such key, the number shown stays as it was.
    if (takeFromBag(key)) (config().*countersOf(key).show)(bagCount(key));
}

// Sets the shown numbers from the bag. A colour without an entry keeps its old number and is not
// set to 0.
void countKeysInBag() {
    for (const KeyCounters& counters : kKeys) {
        if (bagHas(counters.key)) (config().*counters.show)(bagCount(counters.key));
    }
}

void gainGold(int amount) {
    int& gold = heroRecord().gold;
    // The sum is made in long long, since two large int values could overflow before the cap
    // applies.
    gold = static_cast<int>(std::min<long long>(static_cast<long long>(gold) + amount, kMaxGold));
}

void gainPassage(Gid item) {
    for (const Passage& passage : kPassages) {
        if (passage.item == item) heroRecord().shoes[passage.slot] = passage.mark;
    }
}

// Any ground outside kPassages gives false, so this answers for water, lava and sky and not for
// ordinary floor.
bool canCross(Gid ground) {
    return std::ranges::any_of(kPassages, [ground](const Passage& passage) {
        return passage.ground == ground && heroRecord().shoes[passage.slot] == passage.mark;
    });
}

void obtainStone(Gid stone) {
    for (int i = 0; i < kUpgradeLineCount; ++i) {
        for (UpgradeLine* line : {config().getGameRoleJianUps(i), config().getGameRoleDunUps(i)}) {
            // The |= keeps stones that were obtained earlier; a plain assignment would clear all
            // the others.
            for (UpgradeStone& wanted : line->stones) wanted.obtained |= wanted.gid == stone;
        }
    }
}

std::optional<LevelStats> FindPLAYERXML() {
    return levelStats(heroRecord().level);
}

// Uses the level the hero has now, so the level must be raised before the call. The gains are
// added to the present values, so a second call adds them again, while needExp is replaced. The
// hero is healed fully even if the table lacks the level.
void gainLevelStats() {
    SGameRole& hero = heroRecord();
    if (const auto gain = FindPLAYERXML()) {
        hero.hpMax += gain->hp;
        hero.att += gain->att;
        hero.def += gain->def;
        hero.needExp = gain->needExp;
    }
    hero.hp = hero.hpMax;
}

bool takePendingLevelUp() {
    if (!config().getGameRoleLevelUp()) return false;
    // Cleared at once, so that one pending level-up is applied a single time.
    config().setGameRoleLevelUp(false);
    heroRecord().level = std::min(heroRecord().level + 1, heroRecord().maxLevel);
    gainLevelStats();
    return true;
}

int effectiveHp() {
    const SGameRole& hero = heroRecord();
    return std::min(hero.hp + hero.hpBonus, hero.hpMax);
}

// Sums the hero's own value, the first sword with its addition and the bonus, and applies the buff
// to the whole sum.
int effectiveAtt() {
    const SGameRole& hero = heroRecord();
    const SGameRoleJian& sword = hero.swords[0];
    return buffedStat(hero.att + sword.att + sword.attAdd + hero.attBonus, config().getGameATTUP(),
                      hero.attMax);
}

int effectiveDef() {
    const SGameRole& hero = heroRecord();
    const SGameRoleDun& shield = hero.shields[0];
    return buffedStat(hero.def + shield.def + shield.defAdd + hero.defBonus, config().getGameDEFUP(),
                      hero.defMax);
}

// Adds the fraction and stops at the cap: 125 with 0.5 is 187.5 and gives 187, or 150 if the cap
// is 150. The comparison is made in float before the cast, so a result too large for an int
// becomes the cap. Values above 16777216 may be rounded, as a float cannot hold each whole number
// beyond that.
int buffedStat(int value, float fraction, int cap) {
    const auto plain = static_cast<float>(value);
    const float buffed = plain + plain * fraction;
    return buffed < static_cast<float>(cap) ? static_cast<int>(buffed) : cap;
}
