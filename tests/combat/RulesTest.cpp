/*
 * Checks the combat and equipment formulas as plain functions, with no game running. Most cases
 * sit in pairs on either side of a limit, so a changed comparison, rounding or order of tests
 * shows up as one wrong value.
 */
#include <gtest/gtest.h>

#include <climits>

#include "combat/EquipmentRules.h"
#include "combat/FightRules.h"

namespace {

TEST(FightRules, RatingFollowsTheSimulatedExchange) {
    struct Case {
        const char* name;
        Fighter monster;
        int heroHp;
        int rating;
    };
    // The hero deals 30 - DEF and takes ATT - 10; bare he has ATT 20 and DEF 5.
    for (const Case& c : {
             // Fighters are HP, ATT, DEF. The hero deals 20 here, so 60 HP takes three blows and
             // 61 takes four. In the slow loss he takes 20 a turn: 61 HP lasts into a fourth blow,
             // 60 does not. The last two cases fix the limit of the simulation at 1000 turns of 1
             // damage.
             Case{"three blows win", {60, 11, 10}, 100, 1},
             Case{"a fourth is needed", {61, 11, 10}, 100, 2},
             Case{"long but no threat to bare DEF", {61, 5, 10}, 100, 1},
             Case{"a threat to bare DEF only", {61, 6, 10}, 100, 2},
             Case{"a slow loss", {900, 30, 19}, 61, 3},
             Case{"lost in three blows", {900, 30, 19}, 60, 4},
             Case{"bare ATT equals its DEF", {900, 30, 20}, 61, 4},
             Case{"the monster strikes first", {1, 30, 0}, 20, 4},
             Case{"neither can hurt", {1, 10, 30}, 20, 0},
             Case{"lost in the last turn", {1, 11, 30}, 1000, 4},
             Case{"one turn too long", {1, 11, 30}, 1001, 0},
         }) {
        EXPECT_EQ(fightRating({c.heroHp, 30, 10}, {c.heroHp, 20, 5}, c.monster), c.rating) << c.name;
    }
}

TEST(FightRules, InstantWinNeedsACriticalThatKills) {
    // (30 - 10) × 1.5 = 30 kills 30 HP but not 31. With ATT equal to DEF, even 1 HP is too much:
    // the minimum damage of one does not apply here.
    EXPECT_TRUE(allowsInstantWin(30, {30, 0, 10}));
    EXPECT_FALSE(allowsInstantWin(30, {31, 0, 10}));
    EXPECT_FALSE(allowsInstantWin(10, {1, 0, 10}));
}

TEST(FightRules, APercentageOfZeroScalesOnlyInTheEncounter) {
    const Monster monster{.stats = {100, 10, 5}, .hpAdd = 0, .attAdd = -15};
    const Fighter base{70, 33, 9};
    // ATT gains the hero's 33 less 15% of it, 4.95 cut to 4. An hpAdd of 0 leaves the battle at
    // 100 HP, but adds the hero's full 70 in the encounter.
    EXPECT_EQ(statsInBattle(monster, base), (Fighter{100, 10 + 33 - 4, 5}));
    EXPECT_EQ(statsInEncounter(monster, base), (Fighter{170, 10 + 33 - 4, 5}));
}

TEST(FightRules, TapIsJudgedByAProbeLeftOfTheMarker) {
    const engine::Rect normal{{100, 0}, {200, 40}};
    const engine::Rect critical{{280, 0}, {60, 40}};  // it juts out of the normal zone
    // The cases fit a probe from x - 2 to x that counts when it touches an edge: at 302 it still
    // meets the normal zone's end at 300, at 302.5 it does not. Outside the normal zone, the
    // critical zone does not count.
    for (const auto& [x, strike] : {std::pair{99.5, Strike::Miss},
                                    {100, Strike::Hit},
                                    {279.5, Strike::Hit},
                                    {280, Strike::Critical},
                                    {302, Strike::Critical},
                                    {302.5, Strike::Miss}}) {
        EXPECT_EQ(judgeTap({x, 20}, normal, critical), strike) << x;
    }
}

TEST(FightRules, DamageIsAtLeastOneAndCriticalsAreCut) {
    EXPECT_EQ(strikeDamage(17, 10, Strike::Hit), 7);
    // 7 × 1.5 = 10.5, cut to 10. The minimum of one is cut in the same way, from 1.5 to 1.
    EXPECT_EQ(strikeDamage(17, 10, Strike::Critical), 10);
    EXPECT_EQ(strikeDamage(17, 10, Strike::Miss), 0);
    EXPECT_EQ(strikeDamage(3, 10, Strike::Hit), 1);
    EXPECT_EQ(strikeDamage(3, 10, Strike::Critical), 1);
}

TEST(FightRules, OneDrawDecidesCriticalAndDodge) {
    EXPECT_EQ(critDivisor(0.05), 20);
    EXPECT_EQ(dodgeDivisor(0.03F), 33);
    EXPECT_EQ(dodgeDivisor(0.1F), 10);  // 9 if worked out in double precision
    EXPECT_EQ(dodgeDivisor(1e-30F), INT_MAX);

    // 40 is a multiple of 20 and 66 of 33, while 41 is of neither. Where both divisors fit, the
    // dodge wins; a rate of 0 must not lead to a division by zero.
    EXPECT_EQ(monsterStrike(0.05, 0.03F, 40), Strike::Critical);
    EXPECT_EQ(monsterStrike(0.05, 0.03F, 41), Strike::Hit);
    EXPECT_EQ(monsterStrike(0.05, 0.03F, 66), Strike::Miss);
    EXPECT_EQ(monsterStrike(0.05, 0.05F, 40), Strike::Miss);
    EXPECT_EQ(monsterStrike(0, 0, 40), Strike::Hit);
    EXPECT_EQ(monsterStrike(2, 2, 40), Strike::Hit);  // both divisors are 0
}

TEST(FightRules, RewardsAreSummedInSinglePrecision) {
    EXPECT_EQ(withReward(0, 7, 1.5F), 10);
    // This is 2 to the 24th, from where single precision has no odd integers, so adding 1 is lost.
    // The next two cases stop at the int and the gold limit.
    EXPECT_EQ(withReward(16'777'216, 1, 1), 16'777'216);
    EXPECT_EQ(withReward(INT_MAX, 1000, 3), INT_MAX);
    EXPECT_EQ(withGoldReward(999'990, 7, 1.5F), 999'999);
}

TEST(FightRules, InterstitialCopesWithAnyInterval) {
    EXPECT_TRUE(interstitialDue(6, 5));
    EXPECT_FALSE(interstitialDue(5, 5));
    // An interval of 0 must give false and not divide by zero; a negative one still gets an
    // answer.
    EXPECT_FALSE(interstitialDue(2, 0));
    EXPECT_TRUE(interstitialDue(2, -1));
}

TEST(EquipmentRules, GoldIsTestedBeforeTheLimit) {
    constexpr TierTerms kTerms{.limit = 50, .goldCost = 60, .costAdd = 4, .add = 2};
    // The fifth step costs 60 + 5 × 4 = 80. The limit is compared with the value before the gain,
    // so 49 may still rise by 2 past 50. With 79 gold at the limit, the lack of gold is what gets
    // reported.
    EXPECT_EQ(judgeStrengthening(kTerms, 5, 49, 80), Strengthening::Allowed);
    EXPECT_EQ(judgeStrengthening(kTerms, 5, 50, 80), Strengthening::AtLimit);
    EXPECT_EQ(judgeStrengthening(kTerms, 5, 50, 79), Strengthening::TooLittleGold);
}

TEST(EquipmentRules, PotionsDropTheFractionAndStopAtTheMaximum) {
    EXPECT_EQ(hpAfterPotion(1, 10, Potion::Small), 3);
    // Half of 11 is 5.5, of which 5 whole points are added to the 1.
    EXPECT_EQ(hpAfterPotion(1, 11, Potion::Big), 6);
    EXPECT_EQ(hpAfterPotion(95, 100, Potion::Small), 100);
}

}  // namespace
