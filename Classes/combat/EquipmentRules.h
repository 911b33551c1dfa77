#pragma once

// The arithmetic of strengthening and of potions, on plain values.

inline constexpr int kLevelsPerTier = 25;

// What strengthening costs and gives within one tier. Swords and shields share these.
struct TierTerms {
    int limit = 0;  // of the bonus
    int goldCost = 0;
    int costAdd = 0;
    int add = 0;
};

// From the event document; the tiers are 0 to 5.
TierTerms readTierTerms(int tier);

// Levels are counted across all tiers.
constexpr int levelInTier(int level, int tier) {
    return level - kLevelsPerTier * tier;
}
constexpr int levelCap(int tier) {
    return kLevelsPerTier * (tier + 1);
}
constexpr int strengthenPrice(const TierTerms& terms, int inTierLevel) {
    return terms.goldCost + inTierLevel * terms.costAdd;
}

enum class Strengthening { Allowed, TooLittleGold, AtLimit };

constexpr Strengthening judgeStrengthening(const TierTerms& terms, int inTierLevel, int bonus, int gold) {
    if (gold < strengthenPrice(terms, inTierLevel)) return Strengthening::TooLittleGold;
    return bonus < terms.limit ? Strengthening::Allowed : Strengthening::AtLimit;
}

enum class Potion { Small, Big };

// A quarter or a half of the maximum comes back.
int hpAfterPotion(int hp, int hpMax, Potion potion);
