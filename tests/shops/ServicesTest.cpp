/*
 * Visits princesses in the hub and drives what their popups offer: talk, timed rewards and the
 * upgrade of sword and shield. Each visit starts by tapping the princess on the map and normally
 * ends with a check that the hub has its keys back. Rewards hang on timers held in the game's
 * configuration, so those tests move the clock and relaunch the game to see cooldowns and buffs
 * carry on. The upgrade tests put items and stones straight into the hero's record and then read
 * the box codes, the sounds and the saved state.
 */
#include <set>

#include "ShopsTest.h"
#include "engine/core/Clock.h"
#include "shops/ShopRules.h"
#include "state/Hero.h"

namespace {

using testing::ElementsAre;

constexpr const char* kTalk = "btn_talk_chat1.png";
constexpr const char* kUpgradeService = "btn_talk_upgrade1.png";
constexpr const char* kUpgrade = "btn_upgrade_1.png";

// The princesses' texts stand under floor 0 of the event document, the hub's own floor.
Record recordOf(Gid princess) {
    return eventXml().floor(0).npc(princess);
}

class TalkTest : public ShopsTest {};

TEST_F(TalkTest, EveryPrincessGreetsTalksAndLetsTheHeroGo) {
    for (Gid princess = 1; princess <= 21; ++princess) {
        if (princess == gid::DoorKeeper) continue;
        SCOPED_TRACE(princess);
        // Princess 21 is reached through the cell of princess 6, so one must be away and the other
        // home. This relies on the hub being open from the earlier visits: enterHub would bring
        // princess 6 back.
        if (princess == 21) {
            config().setGameHomePrincess6(false);
            config().setGameHomePrincess21(true);
        }
        visit(princess == 21 ? 6 : princess);
        const Record record = recordOf(princess);
        // Neither a tap beside the buttons nor the back key may dismiss the greeting.
        tapBesideButtons();
        game().key(engine::Key::Back);
        EXPECT_TRUE(game().shows(record.text("NAME")));
        EXPECT_TRUE(game().shows(record.text("SHOPTALK")));
        look("greeting" + std::to_string(princess));

        // These princesses have nothing to give, so their talk button stands alone in the middle,
        // at x = 320. Princess 7 offers the upgrade where the others offer a reward.
        const bool talksOnly = std::set{1, 3, 6, 11, 14, 17, 19, 21}.contains(princess);
        EXPECT_EQ(game().shows(kUpgradeService), princess == 7);
        EXPECT_EQ(game().shows(kClaim), !talksOnly && princess != 7);
        EXPECT_EQ(button(kTalk, 0).boundsInWorld().centre().x == 320, talksOnly);

        game().press(kTalk);
        EXPECT_FALSE(game().shows(kTalk) || game().shows(kClaim));
        // A tap moves on by one line, and the tap after the last line ends the visit. The saved
        // line is then back at 0, so that the next talk starts from the beginning.
        for (const Record& line : record.all("PRINCESSTALK")) {
            EXPECT_TRUE(game().shows(line.text()));
            look("talk");
            tapBesideButtons();
        }
        expectBackInHub();
        EXPECT_EQ(config().getGameShopPrincesss(princess)->talkLine, 0);
    }
}

// Lines are taken by ID and not by their order in the document: a (0) comes before b (1). ID 2 is
// missing, so the talk ends there and d (3) is not reached.
TEST_F(TalkTest, EndsAtTheFirstMissingLineAndBuildsNothingAfterClosing) {
    overrideEvents(R"(<FLOOR ID="0"><GID ID="1"><PRINCESSTALK ID="1">b</PRINCESSTALK>
        <PRINCESSTALK ID="0">a</PRINCESSTALK><PRINCESSTALK ID="3">d</PRINCESSTALK></GID>
        <GID ID="3"><NOTREADYSHOPTALK>busy</NOTREADYSHOPTALK></GID></FLOOR>)");
    visit(1);
    game().press(kTalk);
    EXPECT_TRUE(game().shows("a"));
    tapBesideButtons();
    EXPECT_TRUE(game().shows("b"));
    tapBesideButtons();
    expectBackInHub();

    // A princess who is not ready greets with her other text. In this override she has no lines,
    // so pressing talk closes the visit at once, and no talk page may be built on the closed
    // screen.
    config().getGameShopPrincesss(3)->talkReady = false;
    const CGameShopLayer& screen = visit(3);
    EXPECT_TRUE(game().shows("busy"));
    button(kTalk, 0).activate();  // without a frame, so that the closed screen can still be looked at
    EXPECT_THAT(screen.children(), testing::IsEmpty());
    expectBackInHub();
}

TEST_F(TalkTest, ATalkSavedHalfwayGoesOnButNotBehindTheUpgradePage) {
    config().getGameShopPrincesss(7)->talkLine = 1;
    visit(7);
    tapBesideButtons();
    EXPECT_TRUE(game().shows(recordOf(7).record("PRINCESSTALK", 1).text()));
    game().press(kUpgradeService);
    tapBesideButtons();
    EXPECT_TRUE(game().shows(kUpgrade));
    EXPECT_EQ(config().getGameShopPrincesss(7)->talkLine, 2);
}

class RewardTest : public ShopsTest {
protected:
    void claim(Gid princess) {
        visit(princess);
        game().press(kClaim);
    }
    void claimAndLeave(Gid princess) {
        claim(princess);
        game().press(kOk);
    }
    // The clock goes on where it was.
    void restartAfter(int seconds) {
        // Read before the relaunch and set after it, so that the new run starts the given number
        // of seconds later whatever the relaunch does to the clock. The hub must be entered again
        // because the old screens are gone.
        const auto then = engine::clock::seconds() + seconds;
        game().relaunch();
        engine::clock::set(then);
        enterHub();
    }
};

TEST_F(RewardTest, EachIsGivenOnceAndThenCountsDown) {
    const auto buff = [](const char* name) { return eventXml().child(name).real("EFFECT"); };
    // What a princess gives: the index of her timer, a function that measures the reward and how
    // much one claim adds. The value is a function because it is read both before and after the
    // claims.
    struct Case {
        Gid princess;
        int timer;
        std::function<double()> value;
        double gain;
    };
    const Case cases[]{
        {2, 0, [] { return hero().yellowKeyCount + bagCount(155) + config().getGameYellowKeyNumber(); }, 3},
        {5, 3, [] { return hero().redKeyCount + bagCount(157) + config().getGameRedKeyNumber(); }, 3},
        {12, 5, [] { return hero().blueKeyCount + bagCount(156) + config().getGameBlueKeyNumber(); }, 3},
        {8, 4, [] { return hero().def; }, 3},
        {18, 8, [] { return hero().att; }, 10},
        {10, 13, [] { return hero().gold; }, 500},
        {13, 12, [] { return hero().exp; }, 100},
        {15, 6, [] { return bagCount(152); }, 1},
        {4, 2, [] { return config().getGameDEFUP(); }, buff("DEFBUFF")},
        {16, 7, [] { return config().getGameATTUP(); }, buff("ATTBUFF")},
        {20, 11, [] { return config().getGameMISSUP() + hero().miss; }, 2 * buff("MISSBUFF")},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.princess);
        const double before = each.value();
        claim(each.princess);
        const SGameTime& time = *config().getGameShopPrincessTimes(each.timer);
        EXPECT_FALSE(time.ready);
        EXPECT_NEAR(time.readyAt - engine::clock::seconds(), 4 * kHour, 1);
        EXPECT_FALSE(game().shows(kTalk));
        look("reward" + std::to_string(each.princess));
        game().press(kOk);
        expectBackInHub();

        claim(each.princess);
        // The clock may pass a second between the claim and this look, so either text is right.
        EXPECT_TRUE(game().shows("04:00:00") || game().shows("03:59:59"));
        look("countdown" + std::to_string(each.princess));
        tapBesideButtons();
        // The countdown of a buff closes on a tap beside the buttons, while the others stay until
        // they are confirmed.
        const bool isBuff = each.princess == 4 || each.princess == 16 || each.princess == 20;
        EXPECT_EQ(isVisiting(), !isBuff);
        if (isVisiting()) game().press(kOk);
        expectBackInHub();
        // Measured after the second claim, so one single gain also proves that claiming during the
        // cooldown gives nothing. The tolerance is for the buffs' floating-point values.
        EXPECT_NEAR(each.value() - before, each.gain, 1e-5);
    }
}

TEST_F(RewardTest, GoldStopsAtItsCapAndThePotionDoesNotHeal) {
    // 999,700 + 500 would be 1,000,200, so the gold must stop at 999,999. The potion goes into the
    // bag and leaves the 1 HP alone.
    hero().gold = 999'700;
    hero().hp = 1;
    claimAndLeave(10);
    claimAndLeave(15);
    EXPECT_EQ(hero().gold, 999'999);
    EXPECT_EQ(hero().hp, 1);
}

TEST_F(RewardTest, TheCooldownOutlivesARestartAndItsEndClosesThePopup) {
    claimAndLeave(2);
    const int keys = hero().yellowKeyCount;
    const int readyAt = config().getGameShopPrincessTimes(0)->readyAt;
    // Leaves 3661 seconds of the cooldown, which is 1 hour, 1 minute and 1 second.
    restartAfter(static_cast<int>(readyAt - engine::clock::seconds()) - 3661);
    claim(2);
    EXPECT_TRUE(game().shows("01:01:01"));
    EXPECT_EQ(hero().yellowKeyCount, keys);

    game().skipTime(3660);
    game().step();
    EXPECT_TRUE(game().shows("00:00:01"));
    // The popup still stands at 00:00:00 and closes with the following second. Only then can the
    // reward be claimed again.
    game().wait(1);
    EXPECT_TRUE(game().shows("00:00:00"));
    game().wait(1);
    expectBackInHub();
    claim(2);
    EXPECT_EQ(hero().yellowKeyCount, keys + 1);
}

// The buffs last 10 minutes, which is 600 seconds. The restart comes at 595 and the wait of 6
// carries the clock past the end, so the buffs are seen both alive after a relaunch and expired.
TEST_F(RewardTest, BuffsOutliveARestartAndEndOnTimeButTheDodgeStays) {
    const std::string terms = "><TIME>10</TIME><EFFECT>0.25</EFFECT></";
    overrideEvents("<ATTBUFF" + terms + "ATTBUFF><DEFBUFF" + terms + "DEFBUFF><MISSBUFF" + terms +
                   "MISSBUFF>");
    const float miss = hero().miss;
    const auto buffs = [] {
        return std::array{config().getGameATTUP(), config().getGameDEFUP(), config().getGameMISSUP()};
    };
    for (const Gid princess : {20, 4, 16}) claimAndLeave(princess);
    restartAfter(595);
    EXPECT_THAT(buffs(), testing::Each(0.25F));
    game().wait(6);
    EXPECT_THAT(buffs(), testing::Each(0.0F));
    EXPECT_FALSE(config().getGameShopPrincessTimes(timer::AttBuff)->buffActive);

    // 595 + 6 + 14,400 - 600 = 14,401 seconds have passed, just beyond the four-hour cooldown, so
    // the dodge can be claimed again. Its two claims leave 2 × 0.25 on the hero's miss value for
    // good, though the timed part has ended.
    restartAfter(4 * kHour - 600);
    EXPECT_THAT(buffs(), testing::Each(0.0F));
    claimAndLeave(20);
    EXPECT_FLOAT_EQ(hero().miss, miss + 0.5F);
}

// 36,610 seconds are 10 hours, 10 minutes and 10 seconds. 90,000 are 25 hours, of which the whole
// day is dropped and 1 hour remains.
TEST(CountdownTextTest, PadsItsPartsAndDropsWholeDays) {
    EXPECT_EQ(countdownText(59), "00:00:59");
    EXPECT_EQ(countdownText(36'610), "10:10:10");
    EXPECT_EQ(countdownText(90'000), "01:00:00");
}

class UpgradeTest : public ShopsTest {
protected:
    // Puts a sword and a shield of one tier into the first slots, with the first few stones for
    // each. An upgrade takes six: tier 0 uses 39 to 44 for the sword and 45 to 50 for the shield,
    // and each further tier lies 25 higher. The 7 in the last field lets a test see that an
    // upgrade resets it.
    static void equip(int tier, int level, int stones) {
        hero().swords[0] = {level, gid::StoneSword + tier, 1, 7};
        hero().shields[0] = {level, gid::FirstShield + tier, 1, 7};
        for (int i = 0; i < stones; ++i) {
            obtainStone(39 + 25 * tier + i);
            obtainStone(45 + 25 * tier + i);
        }
    }
    void openPage() {
        visit(7);
        game().press(kUpgradeService);
    }
    // Presses the sword's button and then the shield's. Earlier sounds are dropped first, so that
    // just the refusal's own sound is compared.
    void expectRefusals(int swordCode, int shieldCode) {
        for (const int side : {0, 1}) {
            takeSounds();
            game().press(button(kUpgrade, side));
            EXPECT_THAT(takeSounds(), ElementsAre("clockjiguan.wav"));
            EXPECT_EQ(dismissBox(), side == 0 ? swordCode : shieldCode);
        }
    }
};

TEST_F(UpgradeTest, SaysWhatIsMissing) {
    openPage();
    look("upgrade-empty");
    expectRefusals(9031, 9045);
    // Sword codes for a wrong level, by tier. They are not in ascending order, so they cannot be
    // computed from the tier. The shield's code is 6 higher each time.
    constexpr std::array kLevelCodes{9068, 9069, 9071, 9070, 9072};
    for (int tier = 0; tier < 5; ++tier) {
        SCOPED_TRACE(tier);
        // One stone is missing and level 0 is wrong too, yet the codes differ from the level
        // codes: the stones are reported first.
        equip(tier, 0, 5);
        expectRefusals(9033 + tier, 9047 + tier);
        // The level must be exactly 25 × (tier + 1). For tier 0 that refuses 24 and also 26, even
        // with all six stones.
        for (const int off : {-1, 1}) {
            equip(tier, 25 * (tier + 1) + off, 6);
            expectRefusals(kLevelCodes[tier], kLevelCodes[tier] + 6);
        }
        EXPECT_EQ(hero().swords[0].gid, gid::StoneSword + tier);
    }
    // Tier 5 continues the first series of codes, 9033 + 5 and 9047 + 5, although level 150 = 25 ×
    // 6 follows the level rule.
    equip(5, 150, 0);
    expectRefusals(9038, 9052);
    game().press(kClose);
    expectBackInHub();
}

TEST_F(UpgradeTest, RaisesOneItemShowsItsNextLineAndSaves) {
    start(kTallWindow);
    // Tier 2 needs level 75 = 25 × 3. Stone 114 = 39 + 3 × 25 is the first sword stone of the next
    // tier, so the page has something to show once the sword has been raised.
    equip(2, 75, 6);
    obtainStone(114);
    openPage();
    look("upgrade");
    // Pressing a stone's picture opens a box whose code is the gid of the item it belongs to: 178
    // is the sword held and 184 the shield.
    game().press(smallPicture(89));
    EXPECT_EQ(dismissBox(), 178);
    game().press(smallPicture(100));
    EXPECT_EQ(dismissBox(), 184);

    takeSounds();
    game().press(button(kUpgrade, 0));
    EXPECT_THAT(takeSounds(), ElementsAre("UpgradeEquipmentlevelup.wav"));
    // Raising the sword must not touch the shield. The sword's row moves on to the next tier, so
    // stone 114 appears and 89 is gone.
    EXPECT_EQ(hero().shields[0].gid, 184);
    EXPECT_TRUE(game().shows(monsterRecord(179).text("NAME")));
    EXPECT_TRUE(game().shows(smallPicture(114)));
    EXPECT_FALSE(game().shows(smallPicture(89)));
    game().press(button(kUpgrade, 1));

    const SGameRole& kept = saved().hero();
    // The level stays at 75, the gid goes up by one, the strength comes from the new item's record
    // and the last field falls from 7 to 0.
    EXPECT_THAT(kept.swords[0], testing::FieldsAre(75, 179, monsterRecord(179).number("ATT"), 0));
    EXPECT_THAT(kept.shields[0], testing::FieldsAre(75, 185, monsterRecord(185).number("DEF"), 0));
}

// Tries the three ways off the shield's page: on to the page for both, back to the hub, and the
// upgrade itself. The first two use up no stones, so equipping once is enough for all three.
TEST_F(UpgradeTest, TheShieldsOwnPageLeadsToThePageForBoth) {
    equip(0, 25, 6);
    visit(7).menuturnjianup();
    look("shield-page");
    EXPECT_TRUE(game().shows(smallPicture(45)));
    EXPECT_FALSE(game().shows(smallPicture(39)));
    game().press("button_next.png");
    game().press(kClose);

    visit(7).menuturnjianup();
    game().press(kBack);
    expectBackInHub();

    visit(7).menuturnjianup();
    game().press(kYes);
    EXPECT_EQ(hero().shields[0].gid, 183);
    EXPECT_TRUE(game().shows(kUpgrade));
}

}  // namespace
