/*
 * Drives the hub by touch and checks the court, the gate, the door keeper, the bubbles, the walk
 * and the revive. A test first puts the shared state in place, then calls enter(), which builds
 * the hub from that state, and then taps and lets game time pass. The order matters, since the
 * figures, the blocked cells and the hero's place follow from what was set beforehand. Checks that
 * go through saved() also cover that the progress was written.
 */
#include <climits>

#include "HubTest.h"
#include "combat/CGameBagLayer.h"
#include "engine/core/Clock.h"
#include "hub/CGameFloorIntroduceLayer.h"
#include "hub/CGameHomeLayer.h"
#include "hub/CGameTalkLayer.h"
#include "hub/PrincessBubbles.h"
#include "shell/CGameBeginLayer.h"
#include "shell/CGameSceneMng.h"
#include "shell/CGameStopLayer.h"
#include "shops/CGameShopBuyLayer.h"
#include "shops/CGameShopLayer.h"

namespace {

class Home : public HubTest {
protected:
    // By the court's entrance, far from the gate.
    void enter() {
        // The pair names the door through which the hero arrives, so it is set before the scene is
        // built.
        config().setcsDoorvaluekey(floorName(kHubFloor));
        config().setcsDoorvalue("a");
        game().show(CGameHomeLayer::scene);
    }
    CGameHomeLayer& hub() { return *game().find<CGameHomeLayer>(); }
    Cell heroCell() { return hub().walker().cell(); }

    void finishWalk() {
        EXPECT_TRUE(game().waitUntil([&] { return hub().walker().isStanding(); }));
    }
    // Needs a princess who is at home. Without a bubble under that tag the answer is an empty
    // string.
    std::string bubbleOf(Gid princess, PrincessAction tag) {
        const Node* bubble = hub().figureOf(princess)->childByTag(tag);
        return bubble != nullptr ? bubble->content() : "";
    }
    static void bringEverybodyHome() {
        // The rivals share one place, so the list stops at 20 and the flag below says which of
        // them has it.
        for (Gid id = 1; id <= 20; ++id) config().homeGids.push_back(id);
        config().setGameHomePrincess6(true);
        config().setGame0CengDoor(true);
    }
};

TEST_F(Home, PrincessesAppearAsTheyComeHome) {
    enter();
    for (Gid id = 1; id <= 21; ++id) EXPECT_EQ(hub().figureOf(id) != nullptr, id == gid::DoorKeeper) << id;
    game().wait(1);
    look("hub-new");

    saved().homeGids = {2};
    enter();
    EXPECT_NE(hub().figureOf(2), nullptr);
    EXPECT_EQ(hub().figureOf(1), nullptr);
    // The grid is indexed by row first, then by column. A princess at home blocks her cell.
    EXPECT_EQ(config().homeWalkGrid[cellOf(2).y][cellOf(2).x], walk_code::Blocked);
}

TEST_F(Home, TheGateCanBeReachedThroughAFullCourt) {
    for (const Size window : {kShortWindow, kTallWindow}) {
        start(window);
        config().setMapNumber(kHubFloor);
        bringEverybodyHome();
        enter();
        game().wait(10);
        look("hub-full");
        // The princesses block their cells, so this shows that a way to the gate remains between
        // them.
        tapOn(gid::HubExit);
        EXPECT_TRUE(game().waitUntil([&] { return isOpen<CGameFloorIntroduceLayer>(); }));
    }
}

TEST_F(Home, TheDoorKeeperOpensTheGateOnceAndKeepsShopAfterwards) {
    // With an empty bag the keeper gives three crosses; the bag is cleared so that the count at
    // the end is hers alone.
    heroRecord().items.clear();
    enter();
    tapOn(gid::HubExit);
    finishWalk();
    EXPECT_EQ(heroCell(), cellOf(gid::HubExit));
    EXPECT_FALSE(engine::director().isChangingScene());
    EXPECT_TRUE(game().shows(eventXml().text("FIRSTASKWORDS")));

    tapOn(gid::DoorKeeper);
    game().wait(1);
    look("hub-keeper");
    EXPECT_FALSE(game().shows(eventXml().text("FIRSTASKWORDS")));
    EXPECT_TRUE(game().shows(eventXml().text("FIRSTHELPWORDS")));
    EXPECT_TRUE(isOpen<CGameTalkLayer>());

    // The open gate is in the save while the talk is still on the screen.
    EXPECT_TRUE(saved().getGame0CengDoor());
    enter();
    EXPECT_TRUE(game().shows(eventXml().text("FIRSTHELPWORDS")));
    // The guard that refuses a second shop elsewhere is raised here, and the keeper's shop has to
    // open all the same.
    config().setGameCntNotTwoTimes(1);
    tapOn(gid::DoorKeeper);
    EXPECT_TRUE(isOpen<CGameShopBuyLayer>());
    EXPECT_EQ(bagCount(gid::Cross), 3);
}

TEST_F(Home, AHeroWhoWaitedOnTheGateGoesUpWhenItIsTappedOnceItIsOpen) {
    heroRecord().items.clear();
    enter();
    tapOn(gid::HubExit);
    finishWalk();
    tapOn(gid::HubExit);
    game().wait(1);
    EXPECT_FALSE(engine::director().isChangingScene());

    tapOn(gid::DoorKeeper);  // she stands beside the gate, so the hero does not move
    game().wait(1);
    while (isOpen<CGameTalkLayer>()) {
        game().tap({40, 60});
        game().wait(0.5);
    }
    // The tap below must fall on the cell where he already stands, so that no walk can bring him
    // there.
    ASSERT_EQ(heroCell(), cellOf(gid::HubExit));
    tapOn(gid::HubExit);
    EXPECT_TRUE(game().waitUntil([&] { return isOpen<CGameFloorIntroduceLayer>(); }));
}

TEST_F(Home, TheBagOpenedOnTheLastStepToTheGateIsClosedBeforeHeGoesUp) {
    config().setGame0CengDoor(true);
    enter();
    const Cell gate = cellOf(gid::HubExit);
    tapOn(gid::HubExit);
    ASSERT_TRUE(game().waitUntil([&] { return heroCell() == gate; }));
    // His cell is already the gate while his step is still under way. The bag has to open in that
    // gap, before the arrival sends him up.
    ASSERT_TRUE(hub().walker().isMidStep());
    game().press("btn_main_pack1.png");
    game().wait(3);
    EXPECT_FALSE(engine::director().isChangingScene());
    EXPECT_TRUE(isOpen<CGameBagLayer>());
    EXPECT_EQ(config().getMapNumber(), kHubFloor);

    game().press(kClose);
    EXPECT_TRUE(game().waitUntil([&] { return isOpen<CGameFloorIntroduceLayer>(); }));
    EXPECT_EQ(saved().getMapNumber(), 1);
}

// The bubble on the gate is a call from upstairs, and the door keeper quotes it to send the player up.
TEST_F(Home, TheDoorKeeperQuotesTheCallOverTheStairs) {
    enter();
    tapOn(gid::DoorKeeper);
    game().wait(1);
    const std::string call = eventXml().text("FIRSTHELPWORDS");
    const Node* words = game().find(call);
    ASSERT_NE(words, nullptr);
    const Cell gate = cellOf(gid::HubExit);
    EXPECT_TRUE(words->parent()->boundsInWorld().contains(game().cellCentre(gate.x, gate.y)));

    bool quoted = false;
    for (int page = 0; page < 10 && isOpen<CGameTalkLayer>(); ++page) {
        for (const Node* node : game().visibleNodes()) {
            const auto* line = dynamic_cast<const Label*>(node);
            // The call has to stand in quotation marks, so the bubble's own words over the gate do
            // not count.
            if (line != nullptr && line->text().find("“" + call + "”") != std::string::npos) quoted = true;
        }
        tap();
        game().wait(0.5);
    }
    EXPECT_FALSE(isOpen<CGameTalkLayer>());
    EXPECT_TRUE(quoted) << "the door keeper does not repeat " << call;
}

TEST_F(Home, TheDoorKeeperAddsOnlyOneCrossToThoseCarried) {
    heroRecord().items = {{gid::Cross, 5}};
    enter();
    tapOn(gid::DoorKeeper);
    EXPECT_EQ(bagCount(gid::Cross), 6);
}

TEST_F(Home, TheTwinWhoCameHomeServesFromTheSharedCell) {
    config().homeGids = {gid::RivalPrincess6};
    config().setGameHomePrincess21(true);
    enter();
    EXPECT_EQ(hub().figureOf(gid::RivalPrincess6), nullptr);
    const Cell before = heroCell();
    for (int visit = 0; visit < 2; ++visit) {
        tapOn(gid::RivalPrincess6);
        ASSERT_TRUE(isOpen<CGameShopLayer>());
        EXPECT_EQ(config().getGameShopGID(), gid::RivalPrincess21);
        // Taking the shop away directly leaves out its close button, so the guard stays up and the
        // next tap is refused until it is reset by hand.
        game().find<CGameShopLayer>()->removeFromParent();

        tapOn(gid::RivalPrincess6);
        EXPECT_FALSE(isOpen<CGameShopLayer>()) << "the guard is still raised";
        config().setGameCntNotTwoTimes(0);
    }
    EXPECT_EQ(heroCell(), before);
}

TEST_F(Home, BubblesFollowTheTimedReward) {
    config().homeGids = {2};
    enter();
    EXPECT_EQ(bubbleOf(2, TagRewardBubble), "paopao_YK.png");

    SGameTime& timer = *config().getGameShopPrincessTimes(0);
    // An hour ahead, so no reward is ready. The next frame swaps the bubble for a chat bubble and
    // clears the claim; 3600 skipped seconds later the reward shows again, alone.
    timer = {.readyAt = static_cast<int>(engine::clock::seconds()) + 3600, .claimed = true};
    game().step();
    EXPECT_EQ(bubbleOf(2, TagRewardBubble), "");
    EXPECT_THAT(bubbleOf(2, TagChatBubble), testing::MatchesRegex("paopao_[1-4].png"));
    EXPECT_FALSE(timer.claimed);

    game().skipTime(3600);
    game().wait(0.1);
    EXPECT_EQ(bubbleOf(2, TagRewardBubble), "paopao_YK.png");
    EXPECT_EQ(hub().figureOf(2)->children().size(), 1U);
}

TEST_F(Home, AChatBubbleRisesAndReturnsToWhereItWas) {
    enter();
    Node& figure = *hub().figureOf(gid::DoorKeeper);
    AddPaopao(0, figure, 2);
    const Node& bubble = *figure.childByTag(TagChatBubble);
    const float restingY = bubble.position().y;
    // After 5.5 seconds the bubble is 40 higher and at full size. Another 12.5 seconds, 18 in all,
    // bring it back to the height read before the first frame, at a tenth of its size.
    game().wait(5.5);
    EXPECT_NEAR(bubble.position().y, restingY + 40, 1);
    EXPECT_NEAR(bubble.scaleX(), 1, 0.05);
    game().wait(3 + 8.5 + 1);
    EXPECT_NEAR(bubble.position().y, restingY, 0.01);
    EXPECT_FLOAT_EQ(bubble.scaleX(), 0.1F);
}

TEST_F(Home, AButtonStopsTheWalkAndAWallRefusesIt) {
    enter();
    const Cell from = heroCell();
    game().tapCell(from.x, from.y - 4);
    game().wait(0.4);
    game().press("btn_misson1.png");
    finishWalk();
    EXPECT_EQ(heroCell(), (Cell{from.x, from.y - 2}));

    game().tapCell(0, 2);
    EXPECT_EQ(lastSound(), "clockjiguan.wav");
    EXPECT_TRUE(hub().walker().isStanding());
}

TEST_F(Home, ATapOutsideTheGridNamesNoCell) {
    start(kTallWindow);
    enter();
    const Cell target{heroCell().x, heroCell().y - 3};
    game().tapCell(target.x, target.y);
    const Node& marker = *hub().walker().parent()->childByTag(504);
    const Vec2 marked = marker.position();
    // The list of sounds is emptied, so that an empty last sound means that none of the taps below
    // was answered with one.
    engine::audio().forgetRecentEffects();
    for (const Vec2 outside : {Vec2{640, 500}, {2, 1130}, {2, 1075}, {300, 60}}) game().tap(outside);
    finishWalk();
    EXPECT_EQ(heroCell(), target);
    EXPECT_EQ(marker.position(), marked);
    EXPECT_EQ(lastSound(), "");
}

TEST_F(Home, TheMenuKeyWorksOnceTheFadeFromTheTitleHasEnded) {
    game().show(CGameBeginLayer::scene);
    CGameSceneMng::MenuNewGameCallBack();
    game().waitForFade();
    game().step();
    EXPECT_EQ(engine::audio().music(), "huayuanmusic.mp3");
    game().key(engine::Key::Back);
    EXPECT_FALSE(isOpen<ModalLayer>());
    game().key(engine::Key::Menu);
    EXPECT_TRUE(isOpen<CGameStopLayer>());
}

TEST_F(Home, APendingLevelUpIsAppliedOnceAndSaved) {
    // A copy, taken before the health drops to 1, so it keeps the figures from before the
    // level-up.
    const SGameRole before = heroRecord();
    const LevelStats gain = *levelStats(2);
    heroRecord().hp = 1;
    config().setGameRoleLevelUp(true);
    enter();
    game().wait(0.1);
    EXPECT_TRUE(game().shows("02"));
    const SGameRole& after = saved().hero();
    EXPECT_EQ(after.level, 2);
    // The health is refilled to the new maximum, not raised from 1.
    EXPECT_EQ(after.hp, before.hpMax + gain.hp);
    EXPECT_EQ(after.att, before.att + gain.att);
    EXPECT_EQ(after.def, before.def + gain.def);
    EXPECT_EQ(after.needExp, gain.needExp);
}

TEST_F(Home, TheLogTracesItsBuildAndEveryFrame) {
    std::string trace;
    // Timer 9 is ready and the others are not, which is why the trace below names just i=9.
    for (int timer = 0; timer < CGameConfig::kTimerCount; ++timer) {
        *config().getGameShopPrincessTimes(timer) = {.readyAt = timer == 9 ? 0 : INT_MAX};
    }
    // Lines such as "go home 1" are kept without their first three characters, giving "home 1|".
    // The sink refers to the local trace and has to be taken away before that goes out of scope.
    engine::setLogSink([&trace](std::string_view line) {
        if (line.starts_with("go ")) trace.append(line.substr(3)).append("|");
    });
    enter();
    game().step();
    engine::setLogSink({});
    EXPECT_THAT(trace,
                testing::StartsWith("home|home 1|home 2|home 23|home zs_1.png|home 21|home 3|home 4|home ok|"
                                    "update|update 0|update i=9|update 1|update ok|"));
}

TEST_F(Home, TheReviveCountsDownAndShutsTapsOut) {
    for (const Size window : {kShortWindow, kTallWindow}) {
        start(window);
        config().setGameHomeRevive(true);
        enter();
        game().tapCell(4, 6);
        game().press("btn_main_esc1.png");
        EXPECT_FALSE(isOpen<CGameStopLayer>());
        // From here the count is read in the middle of each second, so 3, 2, 1 and 0 are met in
        // turn.
        game().wait(0.5);
        for (const char* count : {"3", "2", "1", "0"}) {
            // Three quarters of 1136 is 852 and half of it is 568, so the words stand 284 above
            // the middle in either window.
            const Node* words = game().find(eventXml().text("RELIFE"));
            ASSERT_NE(words, nullptr);
            EXPECT_EQ(words->parent()->childByTag(703)->content(), count);
            // At three quarters of the court's picture, which is as tall as the tallest window.
            EXPECT_FLOAT_EQ(words->boundsInWorld().centre().y - window.height / 2, 1136.0F / 4);
            EXPECT_FALSE(hub().walker().isVisible());
            look(std::string("revive-") + count);
            game().wait(1);
        }
        EXPECT_TRUE(hub().walker().isVisible());
        EXPECT_NE(heroCell(), (Cell{4, 6}));
        EXPECT_FALSE(config().getGameHomeRevive() || game().shows(eventXml().text("RELIFE")));
        game().press("btn_main_esc1.png");
        EXPECT_TRUE(isOpen<CGameStopLayer>());
    }
}

}  // namespace
