/*
 * Works out a fight on plain numbers: it scales a monster against the hero, foresees the result,
 * and judges single strikes and rewards. The two stat functions share scaledStats and differ in
 * the filter that they pass for the percentages. A strike is first classed, by judgeTap or
 * monsterStrike, and strikeDamage turns that class into HP. No state is kept between calls.
 */
#include "combat/FightRules.h"

#include <algorithm>
#include <limits>

#include "state/Records.h"

namespace {

constexpr double kCriticalFactor = 1.5;
constexpr int kLargest = std::numeric_limits<int>::max();

int truncated(double value) {
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp<double>(value, -kLargest, kLargest));
}

// Without a percentage the monster keeps its own value. Otherwise the hero's value is added once,
// plus the percentage of it: 10 of its own, a hero's 200 and 50 percent give 10 + 200 + 100 = 310.
int scaled(int own, int heroValue, std::optional<int> percentage) {
    if (!percentage) return own;
    // The product with the percentage could overflow an int, so the sum is done in long long and
    // clamped afterwards.
    const long long value = heroValue;
    return static_cast<int>(
        std::clamp<long long>(own + value + value * *percentage / 100, -kLargest, kLargest));
}

Fighter scaledStats(const Monster& monster, const Fighter& base, auto counted) {
    return {scaled(monster.stats.hp, base.hp, counted(monster.hpAdd)),
            scaled(monster.stats.att, base.att, counted(monster.attAdd)),
            scaled(monster.stats.def, base.def, counted(monster.defAdd))};
}

bool isMultiple(int value, int divisor) {
    // A divisor of 0 would make the remainder undefined. Chances above 2 lead here, since 100 /
    // 250 is cut to 0.
    return divisor == 0 ? value == 0 : value % divisor == 0;
}

// Touching edges count.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.bottom() <= b.top() && b.bottom() <= a.top();
}

}  // namespace

Fighter statsInBattle(const Monster& monster, const Fighter& base) {
    // Turning 0 into no percentage makes scaled() return the monster's own value instead of adding
    // the hero's.
    return scaledStats(monster, base, [](std::optional<int> add) { return add == 0 ? std::nullopt : add; });
}

Fighter statsInEncounter(const Monster& monster, const Fighter& base) {
    return scaledStats(monster, base, [](std::optional<int> add) { return add; });
}

// A plain exchange of blows, the monster's first: no criticals, no dodges, no least damage.
int fightRating(const Fighter& hero, const Fighter& base, const Fighter& monster) {
    constexpr int kMostTurns = 1000;
    constexpr long long kFewBlows = 3;
    const int dealt = std::max(hero.att - monster.def, 0);
    const int taken = std::max(monster.att - hero.def, 0);
    int heroHp = hero.hp;
    int monsterHp = monster.hp;
    for (int turn = 0; turn < kMostTurns; ++turn) {
        heroHp -= taken;
        // A hero with 100 HP who takes 30 a blow falls on the fourth. As 100 > 90, the loss rates
        // 3 if his bare attack also beats the monster's defence, otherwise 4.
        if (heroHp <= 0) return hero.hp > kFewBlows * taken && base.att > monster.def ? 3 : 4;
        monsterHp -= dealt;
        if (monsterHp <= 0) return monster.hp > kFewBlows * dealt && monster.att > base.def ? 2 : 1;
    }
    // Reached when neither side falls within the limit, as when both deal 0.
    return 0;
}

bool allowsInstantWin(int heroAtt, const Fighter& monster) {
    return (heroAtt - monster.def) * kCriticalFactor >= monster.hp;
}

Strike judgeTap(engine::Vec2 marker, const engine::Rect& normalZone, const engine::Rect& criticalZone) {
    const engine::Rect probe{{marker.x - 2, marker.y}, {2, 10}};
    if (!overlap(probe, normalZone)) return Strike::Miss;
    return overlap(probe, criticalZone) ? Strike::Critical : Strike::Hit;
}

int strikeDamage(int att, int def, Strike strike) {
    if (strike == Strike::Miss) return 0;
    const int damage = std::max(att - def, 1);
    // The fraction is cut off, so a critical on 7 damage deals 10.
    return strike == Strike::Critical ? truncated(damage * kCriticalFactor) : damage;
}

int critDivisor(double chance) {
    // A chance of 0.3 gives 100 / 30 = 3.33, cut to 3, so multiples of 3 come true.
    return chance == 0 ? kLargest : truncated(100 / (chance * 100));
}

int dodgeDivisor(float chance) {
    return chance == 0 ? kLargest : truncated(100 / (chance * 100));
}

Strike monsterStrike(double monsterCrit, float heroMiss, int drawn) {
    // The dodge is judged first, so a value that matches both divisors is a Miss.
    if (isMultiple(drawn, dodgeDivisor(heroMiss))) return Strike::Miss;
    return monsterCrit != 0 && isMultiple(drawn, critDivisor(monsterCrit)) ? Strike::Critical : Strike::Hit;
}

int withReward(int held, int reward, float multiplier) {
    return truncated(static_cast<float>(held) + static_cast<float>(reward) * multiplier);
}

int withGoldReward(int held, int reward, float multiplier) {
    return std::min(withReward(held, reward, multiplier), kMaxGold);
}

bool earnsLevel(int level, int exp, int needExp) {
    return level < kTopLevel && exp >= needExp;
}

bool interstitialDue(int level, int interval) {
    // With an interval of 5, levels 1, 6 and 11 are due; with 0, level 1 alone.
    return isMultiple(level - 1, interval);
}
