// The game from the title to both endings, and the balance as real players would meet it.

#include <algorithm>
#include <iostream>
#include <map>

#include "Journey.h"
#include "bot/Wishes.h"
#include "combat/FightRules.h"
#include "combat/HeroFighter.h"
#include "hub/CGameGoodEndLayer.h"
#include "hub/CGameHideEndLayer.h"
#include "shell/CGameBeginLayer.h"

namespace {

using bot::Fight;
using Attack = bot::Style::Attack;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// The player whom the monsters' numbers are set against.
constexpr bot::Style kPlainPlayer{.attack = Attack::NormalHits, .usesDailyBuff = false};

// Whoever is not an ordinary monster counts as a boss, except the Captor, who is held to the
// ordinary number of strikes.
bool isBossFight(Gid foe) {
    return !gid::isMonster(foe) && foe != gid::Captor;
}

// Each fight weighs the same: shares of 0.2, 0.4 and 0.9 give 0.5. The journal must hold at least
// one fight, or this divides by zero.
double meanHpShareLost(const bot::Journal& journal) {
    double sum = 0;
    for (const Fight& fight : journal.fights) sum += fight.hpShareLost;
    return sum / static_cast<double>(journal.fights.size());
}

class Balance : public Journey {
protected:
    // Each monster fell once, at the first attempt, in as many strikes as its kind should take.
    void expectFairFights() {
        // Both maps go from a number of strikes to the number of fights that took so many, and are
        // there for the printout.
        std::map<int, int> ordinary;
        std::map<int, int> bosses;
        for (const Fight& fight : journal().fights) {
            SCOPED_TRACE(engine::format("%d on floor %d", fight.foe, fight.floor));
            EXPECT_EQ(fight.end, Fight::End::Won);
            EXPECT_FALSE(fight.isRepeat);
            // An instant win must still be a first and successful attempt, but its strikes say
            // nothing about balance.
            if (fight.instantWin) continue;
            const bool boss = isBossFight(fight.foe);
            // The conditional yields the map itself, not a copy, so the count goes up in the right
            // one.
            ++(boss ? bosses : ordinary)[fight.strikes];
            // Both ends are included, and the ranges do not overlap: five strikes suit an ordinary
            // monster but are too few for a boss, and six the other way round.
            EXPECT_THAT(fight.strikes, boss ? AllOf(Ge(6), Le(12)) : AllOf(Ge(2), Le(5)));
        }
        std::cout << "Fights by strikes: " << testing::PrintToString(ordinary)
                  << "\nBosses by strikes: " << testing::PrintToString(bosses)
                  << "\nEncounters with 0 to 4 skulls: " << testing::PrintToString(journal().ratingsSeen)
                  << '\n';
    }

    // Of the monsters on a zone's floors, the share that the hero could beat with the instant win now.
    double instantWinShare(int zone) {
        int monsters = 0;
        int offered = 0;
        // Runs from the zone's last floor down to its first, so zone 2 covers 2 * kFloorsPerZone
        // down to kFloorsPerZone + 1.
        for (int floor = zone * kFloorsPerZone; floor > (zone - 1) * kFloorsPerZone; --floor) {
            // Goes by the floors as drawn, so monsters that the hero has already cleared count as
            // well.
            for (const Gid id : player().tower().drawn(floor).gids) {
                if (!gid::isMonster(id)) continue;
                ++monsters;
                offered +=
                    allowsInstantWin(effectiveAtt(), statsInEncounter(readMonster(id), bareHero())) ? 1 : 0;
            }
        }
        // The cast comes before the division, which would otherwise cut every share below 1 down
        // to 0.
        return static_cast<double>(offered) / monsters;
    }
};

TEST_F(Journey, ReachesTheGoodEndingWithEverythingDoneAndThenFinishesTheSecondRound) {
    setOut({.attack = Attack::AlwaysCritical});
    for (const bool second : {false, true}) {
        // The first pass starts from the empty save. The second goes on with the same game and
        // hero.
        if (second) beginSecondRound();
        playRound();
        report(second ? "Good ending, second round" : "Good ending, first round");
        EXPECT_NE(game().find<CGameGoodEndLayer>(), nullptr);
        EXPECT_FALSE(config().isEndGameHide);
        expectEverythingDone();
    }

    // There is no third round.
    player().playUntil([] { return dynamic_cast<CGameBeginLayer*>(bot::frontScreen()) != nullptr; });
    // Playing on from the title has to lead to the good ending once more.
    player().finishRound();
    EXPECT_NE(game().find<CGameGoodEndLayer>(), nullptr);
}

TEST_F(Journey, ReachesTheHiddenEndingInTheTallWindow) {
    // The rival decides which ending is reached, and the SunKing leads to the hidden one.
    setOut({.rival = gid::SunKing, .attack = Attack::TimedCriticals}, kTallWindow);
    for (const bool second : {false, true}) {
        if (second) beginSecondRound();
        playRound();
        report(second ? "Hidden ending, second round" : "Hidden ending, first round");
        EXPECT_NE(game().find<CGameHideEndLayer>(), nullptr);
        EXPECT_FALSE(config().isEndGameGood);
        EXPECT_EQ(journal().fights.back().foe, gid::HiddenEndBoss);
        expectEverythingDone();
    }
}

// No road leads this far in one round, so here the test itself sets the numbers.
TEST_F(Journey, AHeroAtEveryCapFinishesTheSecondRound) {
    setOut({.attack = Attack::AlwaysCritical});
    player().finishRound();
    beginSecondRound();
    // A reference, so the writes below change the running game, and the checks after the round
    // read what the hero has become by then.
    SGameRole& hero = heroRecord();
    hero.att = hero.attMax;
    hero.def = hero.defMax;
    hero.gold = kMaxGold;
    hero.exp = hero.expMax;
    // The caps were set by hand, so without a new starting point the books would find stats that
    // no level or gem explains.
    noteStartingStats();

    playRound();
    report("At the caps, second round");
    EXPECT_EQ(hero.level, kTopLevel);
    // In a fight attack and defence stop at their caps, even with the best gear. The books in
    // expectEverythingDone still expect the stored stats to have grown by each level and gem.
    EXPECT_EQ(armedHero(), (Fighter{hero.hp, hero.attMax, hero.defMax}));
    expectEverythingDone();
}

// The parameter is the rival, so the same two rounds are checked on the way to either ending.
class PlainPlayer : public Balance, public testing::WithParamInterface<Gid> {};

TEST_P(PlainPlayer, WinsEveryFightOfBothRoundsInAFairNumberOfStrikes) {
    bot::Style style = kPlainPlayer;
    style.rival = GetParam();
    setOut(style);
    playRound();
    report("Normal hits, first round");
    expectFairFights();
    expectEverythingDone();
    // A copy, because the player's journal changes in the second round while the first is still
    // needed for comparison.
    const bot::Journal first = journal();
    // Each rating from 1 to 4 has to turn up at least once, or the skulls would tell the player
    // little.
    for (const int skulls : {1, 2, 3, 4}) EXPECT_GT(first.ratingsSeen.at(skulls), 0) << skulls << " skulls";

    // He reaches the last tier on floor 91, with little gold to spare.
    const bot::ZoneEnd& ninth = first.zoneEnds.at(8);
    // Zones count from 0 in this list, so index 8 is the ninth zone and index 7 the eighth. The
    // shield must reach 125 between the ends of these two and still be short of 150 at the last
    // one.
    EXPECT_EQ(ninth.swordLevel, 125);
    EXPECT_EQ(ninth.shieldLevel, 125);
    EXPECT_LT(first.zoneEnds.at(7).shieldLevel, 125);
    EXPECT_LT(first.zoneEnds.back().shieldLevel, 150);

    beginSecondRound();
    playRound();
    report("Normal hits, second round");
    expectFairFights();
    expectEverythingDone();
    // The second round has to hurt noticeably more: if a fight cost 40% of the HP on average, it
    // must now cost over 46%.
    EXPECT_GT(meanHpShareLost(journal()), 1.15 * meanHpShareLost(first));
    EXPECT_GT(journal().potionsDrunk, first.potionsDrunk);
}

INSTANTIATE_TEST_SUITE_P(EitherRival, PlainPlayer, testing::Values(gid::NightQueen, gid::SunKing));

TEST_F(Balance, TheInstantWinIsOfferedAZoneOrSoBehind) {
    setOut(kPlainPlayer);
    for (int zone = 2; zone <= kZoneCount; ++zone) {
        // Measures at the last floor of each zone, where the hero has whatever strength that zone
        // could give him.
        player().climbTo(zone * kFloorsPerZone);
        const double own = instantWinShare(zone);
        const double oneBehind = instantWinShare(zone - 1);
        // Zone 2 has no zone two behind it, and the 1 lets it pass the check for over 80%.
        const double twoBehind = zone > 2 ? instantWinShare(zone - 2) : 1;
        std::cout << engine::format(
            "Floor %d: instant win against %.0f%% of this zone, %.0f%% of the last, %.0f%% of the one "
            "before\n",
            zone * kFloorsPerZone, 100 * own, 100 * oneBehind, 100 * twoBehind);
        EXPECT_LT(own, 0.5) << "zone " << zone;
        EXPECT_GT(oneBehind, own) << "zone " << zone;
        EXPECT_GT(twoBehind, 0.8) << "zone " << zone;
    }
    // Being offered is not enough: the bot must have used the instant win at least once on the
    // way.
    EXPECT_TRUE(std::ranges::any_of(journal().fights, &Fight::instantWin));
}

// He uses up his crosses, wakes at home, and climbs back through the monsters that have returned.
TEST_F(Balance, WithoutPotionsTheHeroIsOftenDefeatedButGetsThere) {
    bot::Style style = kPlainPlayer;
    style.drinksPotions = false;
    setOut(style);
    playRound();
    report("No potions");
    // At least five defeats show that potions matter, and the check after it that doing without
    // them blocks nothing.
    EXPECT_GE(journal().count(Fight::End::Lost), 5);
    expectEverythingDone();
}

// Stopped means beaten ten times on one floor from full HP, though every strike of his is critical.
TEST_F(Balance, WhoNeverStrengthensIsStoppedBeforeFloor50) {
    setOut({.attack = Attack::AlwaysCritical, .strengthens = false});
    // A share of exactly 1 means that he entered with full HP and lost it all; a defeat begun at
    // half HP costs 0.5 and does not count. The floor is compared with the highest one at the time
    // of asking, so defeats further down stop counting once he climbs on.
    const auto isBeatenHereAtFullHp = [](const Fight& fight) {
        return fight.end == Fight::End::Lost && fight.hpShareLost == 1 && fight.floor == bot::highestFloor();
    };
    player().playUntil([&] {
        // The ending is a second way out, so that a hero who is never stopped ends the loop too
        // and then fails the check on the floor.
        return hasReachedEnding() ||
               (bot::isAtRest() && std::ranges::count_if(journal().fights, isBeatenHereAtFullHp) >= 10);
    });
    report("Never strengthening, stopped on floor " + std::to_string(bot::highestFloor()));
    EXPECT_LT(bot::highestFloor(), 50);
}

}  // namespace
