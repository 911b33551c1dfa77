/*
 * Checks what a floor, the hero and the save make of an outcome: an opened door, a won battle, a
 * finished talk, a quest handed in. Most tests lay out a few cells and then either work the real
 * popups or set the config's flags through report(), as a closed screen would. Reading saved() or
 * calling restart() shows that a result has reached the save and not just the running game. The
 * later tests follow the rivals of floor 90 to the two endings on floor 100, and the last one
 * builds all floors from their own plans.
 */
#include "FloorTest.h"
#include "combat/CGameBattleLayer.h"
#include "combat/CGameKuangLayer.h"
#include "combat/CGameUpgradeEquipmentYinDaoLayer.h"
#include "engine/storage/Store.h"
#include "hub/CGameGoodEndLayer.h"
#include "hub/CGameHideEndLayer.h"
#include "hub/CGameNineteenTalkLayer.h"
#include "hub/CGameTalkLayer.h"
#include "hub/Quests.h"
#include "playfield/CellRules.h"
#include "state/Hero.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

using Flag = void (CGameConfig::*)(bool);
// Pointers to the setters, so that a table can list events as data. Despite its setter's name,
// kConfirmed also stands for opening doors and clearing rocks.
constexpr Flag kConfirmed = &CGameConfig::setGameBattleBegin;
constexpr Flag kWon = &CGameConfig::setGameBattleWinLose;
constexpr Flag kResultClosed = &CGameConfig::setGameBattleOverTalkBool;
constexpr Flag kTalked = &CGameConfig::setGameCloseTalkOther;
constexpr Flag kHandedIn = &CGameConfig::setGameTaskComplete;

// The cell to the right of the hero, who starts at {0, 0}.
constexpr Cell kNext{1, 0};

}  // namespace

using Outcomes = FloorTest;

TEST_F(Outcomes, ChangeTheCellNowAndAfterARestart) {
    // `now` and `rebuilt` differ where a beaten fighter returns: 227 leaves 0 behind when beaten
    // and is 227 again after the restart. `home` is what homeGids must hold at the end, so a cell
    // can be emptied without anyone going home, as with 16 on floor 4 but not on floor 77.
    struct Case {
        int floor;
        Gid id;
        std::vector<Flag> events;
        Gid now;
        Gid rebuilt;
        std::vector<Gid> home;
    };
    const std::vector<Case> cases{
        {1, gid::YellowDoor, {kConfirmed}, 0, 0},
        {1, gid::RedDoor, {kConfirmed}, 0, 0},
        {1, gid::BombRock, {kConfirmed}, 0, 0},
        {1, 412, {kConfirmed}, 0, 0},
        {1, 227, {kTalked}, 227, 227},
        {1, 227, {kWon}, 0, 227},
        {10, 126, {kWon}, 0, 126},
        {47, 102, {kWon}, 0, 102},
        {1, 1, {kHandedIn}, 0, 0, {1}},
        {23, 21, {kHandedIn}, 0, 0, {6}},
        {13, 24, {kHandedIn}, 7, 7},
        {13, 24, {kHandedIn, kTalked}, 0, 0, {7}},
        {45, 23, {kTalked}, 3, 3},
        {45, 23, {kTalked, kTalked}, 0, 0, {3}},
        {4, 16, {kTalked}, 0, 0},
        {77, 16, {kTalked}, 0, 0, {16}},
        {28, 17, {kTalked}, 17, 17},
        {28, 17, {kWon}, 17, 17},
        {28, 17, {kWon, kTalked}, 0, 0, {17}},
        {1, 22, {kTalked}, 0, 0},
        {15, 101, {kHandedIn}, 101, 101},
        {2, 405, {kTalked}, 406, 406},
        {7, 416, {kHandedIn}, 417, 417},
        {7, 416, {kHandedIn, kTalked}, 418, 418},
        {1, 419, {kTalked}, 0, 0},
        {55, 421, {kTalked}, 422, 422},
        {1, 423, {kTalked}, 423, 423},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.id << " after " << each.events.size());
        // Forgets the cells and homeGids of the case before, which may have used the same floor.
        config().NewGame();
        enter(each.floor, {{0, each.id}});
        // Each event meets whatever the one before has left in the cell. On floor 13, handing in
        // to 24 leaves 7, so the talk is reported for 7; it empties the cell and sends 7 home.
        for (const Flag event : each.events) report(event, floor().gidOf(kNext), kNext);
        EXPECT_EQ(floor().gidOf(kNext), each.now);
        const Sprite* sprite = floor().objectAt(kNext);
        // An empty cell, an emptied stone and a well have no sprite of their own; other ids must
        // show one.
        EXPECT_EQ(sprite != nullptr, each.now != 0 && each.now != gid::EmptyStone && each.now != gid::Well);
        restart();
        EXPECT_EQ(floor().gidOf(kNext), each.rebuilt);
        EXPECT_THAT(config().homeGids, ElementsAreArray(each.home));
    }
}

TEST_F(Outcomes, AKeyADoorAndAFightLeadToTheStairs) {
    heroRecord().att = 5000;
    // The floor the stairs lead to; without a plan of its own it would be the game's real floor 2.
    layOut(2, {{0}});
    enter(1, {{0, gid::YellowKey, gid::YellowDoor, 227, gid::StairsUpA}});
    // One tap on the stairs is not enough: the hero takes the key on his way and is held up by the
    // door, and on the second walk he stops in front of the fighter in column 3.
    walkTo(4);
    game().press("btn_use1.png");
    walkTo(4);
    EXPECT_EQ(heroCell().x, 2);
    game().press("nygj_btn_1.png");
    EXPECT_EQ(floor().gidOf({3, 0}), gid::None) << "an instant win is settled in its first frame";
    ASSERT_TRUE(game().waitUntil([this] { return game().shows("btn_confirm_l1.png"); }));
    game().press("btn_confirm_l1.png");
    EXPECT_EQ(game().find<CGameBattleLayer>(), nullptr);
    walkTo(4);
    game().waitForFade();

    EXPECT_EQ(saved().getMapNumber(), 2);
    EXPECT_EQ(keysHeld(gid::YellowKey), 0);
    // Coming back, the key and the door are still gone, but the beaten fighter stands there again.
    enter(1);
    EXPECT_THAT(topRow(5), ElementsAre(0, 0, 0, 227, gid::StairsUpA));
}

TEST_F(Outcomes, AKeyIsSavedAsSpentOnlyTogetherWithItsOpenDoor) {
    gainKey(gid::YellowKey);
    enter(1, {{0, gid::YellowDoor}});
    walkTo(1);
    // Closes the store at the first flush, as if the game were killed right then. If the key and
    // the door were saved one after the other, the restart would find only the first of them.
    engine::store().setFlushListener([] { engine::store().close(); });
    game().press("btn_use1.png");
    // Taken out before the restart, whose own flush would close the store again.
    engine::store().setFlushListener({});

    restart();
    EXPECT_EQ(keysHeld(gid::YellowKey), 0);
    EXPECT_EQ(floor().gidOf({1, 0}), gid::None);
}

TEST_F(Outcomes, AKillDuringTheFatalBlowLeavesTheHeroAlive) {
    heroRecord().hp = 1;
    enter(10, {{0, 234}});
    walkTo(1);
    game().press("ptgj_btn_1.png");
    // Taps through the fight until the hero's hp in memory is 0. The save must still have the 1 he
    // came with, so a kill at this moment does not cost him his life.
    ASSERT_TRUE(game().waitUntil([this] {
        game().tap({20, 600});
        return heroRecord().hp == 0;
    }));
    game().step();
    EXPECT_EQ(saved().hero().hp, 1);
}

TEST_F(Outcomes, AHandInTakesTheWholeEntryAndEndsTheRivalsQuestToo) {
    enter(21, {{0, gid::RivalPrincess6}});
    // Item 160 stands in two entries. The hand-in removes the first with all 3 pieces and leaves
    // the second alone.
    heroRecord().items = {{160, 3}, {151, 1}, {160, 1}};
    questRecord(6) = {2, true, true};
    questRecord(21).accepted = true;
    config().setGameNowTaskNumber(2);
    config().setPrincessNumber(6);
    config().setGameBagItemNumber(160);
    report(kHandedIn, gid::RivalPrincess6, kNext);

    EXPECT_THAT(saved().hero().items, ElementsAre(SItems{151, 1}, SItems{160, 1}));
    EXPECT_FALSE(questRecord(6).accepted || questRecord(6).done || questRecord(6).line != 0);
    EXPECT_TRUE(questOver(quest_over::Rivals) && config().getGameHomePrincess6());
    // Down from 2 by one, though the hand-in also settles the rival's quest.
    EXPECT_EQ(config().getGameNowTaskNumber(), 1);
}

TEST_F(Outcomes, ThoseWhoStayMarkTheirQuestAsOver) {
    // The id in the cell, the event and the index of the quest's flag. There is no new game
    // between the cases, so the first check also shows that earlier ones have left this flag
    // alone.
    for (const auto& [id, event, flag] : {std::tuple{104, kHandedIn, 0},
                                          {101, kHandedIn, 1},
                                          {105, kHandedIn, 3},
                                          {107, kHandedIn, 5},
                                          {423, kTalked, 6}}) {
        enter(15, {{0, id}});
        EXPECT_FALSE(config().getGameTaskOver(flag)->value) << id;
        report(event, id, kNext);
        EXPECT_TRUE(saved().getGameTaskOver(flag)->value) << id;
    }
}

TEST_F(Outcomes, GiftsAndLootReachTheHero) {
    enter(4, {{0, gid::ShieldPrincess, gid::Captor, gid::LootMonster326, gid::BookKeeper}});
    report(kTalked, gid::ShieldPrincess, {1, 0});
    report(kWon, gid::Captor, {2, 0});
    // Replaces the whole list, so what is checked below starts from this one entry.
    heroRecord().items = {{160, 1}};
    // The award is the item the hero already has. It must become a second entry with a count of 1,
    // not raise the first to 2.
    config().setGameBattleAward(160);
    report(kWon, gid::LootMonster326, {3, 0});
    // The keeper is talked to twice, the second time with the quest accepted and its flag set.
    // Only one book may come of it.
    report(kTalked, gid::BookKeeper, {4, 0});
    questRecord(quest::Book).accepted = true;
    questOver(quest_over::BookGiven) = true;
    report(kTalked, gid::BookKeeper, {4, 0});

    EXPECT_THAT(saved().hero().items, ElementsAre(SItems{160, 1}, SItems{160, 1}, SItems{gid::Book, 1}));
    EXPECT_EQ(heroRecord().shields[0].gid, gid::FirstShield);
    EXPECT_EQ(heroRecord().shields[0].def, monsterRecord(gid::FirstShield).number("DEF"));
    EXPECT_TRUE(questRecord(quest::Captor).done && canCross(gid::Water));
}

TEST_F(Outcomes, TheFirstSwordComesWithGoldAndTheTutorial) {
    enter(2, {{0, gid::SwordInStone}, {0}, {0}, {gid::FirstSwordBarrier + 1}});
    const int gold = heroRecord().gold;
    walkTo(1);
    // The limit of ten taps makes a talk that never closes fail the test instead of hanging it.
    for (int line = 0; line < 10 && game().find<CGameTalkLayer>() != nullptr; ++line) game().tap(winCentre());
    game().step();
    look("first-sword");
    // Sends the hero towards row 3. The walk must break off in row 1, where the tutorial takes
    // over.
    game().tapCell(0, 3);
    game().press("btn_confirm_l1.png");
    game().wait(1);
    EXPECT_EQ(heroCell(), (Cell{0, 1})) << "the tutorial ends a walk";
    EXPECT_NE(game().find<CGameUpgradeEquipmentYinDaoLayer>(), nullptr);
    EXPECT_EQ(saved().hero().gold, gold + 300);
    EXPECT_EQ(heroRecord().swords[0].gid, gid::StoneSword);
    EXPECT_EQ(heroRecord().swords[0].att, monsterRecord(gid::StoneSword).number("ATT"));
    EXPECT_THAT(heroRecord().items, IsEmpty());
}

TEST_F(Outcomes, TheRematchWaitsForTheGamblersDefeatEvenIfItsResultIsNeverClosed) {
    // The plan holds the rematch from the start, but its cell must read 0 as long as the gambler
    // is unbeaten.
    enter(35, {{0, gid::Gambler, gid::GamblerRematch}});
    EXPECT_THAT(topRow(3), ElementsAre(0, gid::Gambler, 0));
    report(kWon, gid::Gambler, kNext);
    // Restarts with the win reported but its result never closed. The win alone has to be enough
    // to bring the rematch.
    restart();
    EXPECT_THAT(topRow(3), ElementsAre(0, 0, gid::GamblerRematch));
}

TEST_F(Outcomes, ATextAfterABattleClosesOnATapThatMovesNobody) {
    // The two kinds of text go through different setters but must close alike.
    for (const auto& [beaten, setText] : {std::pair{gid::DuelPrincess, &CGameConfig::setGameBattleOverBlack},
                                          {gid::Gambler, &CGameConfig::setGameBattleOverTalk}}) {
        enter(28, {{0, 0}});
        config().setGameBattleOverMonsterName("对手");
        (config().*setText)("后会有期。");
        report(kResultClosed, beaten, kNext);
        look("after-" + std::to_string(beaten));
        EXPECT_TRUE(game().shows("后会有期。"));
        // The tap meant for the next cell is used up by the text, so the hero stays at {0, 0}.
        walkTo(1);
        EXPECT_FALSE(game().shows("后会有期。"));
        EXPECT_EQ(heroCell(), Cell{});
    }
}

TEST_F(Outcomes, ABubbleGoesWhenItsQuestIsAccepted) {
    // The floor and the princess on it. She stands in the first column, where a bubble could stick
    // out over the left edge of the screen.
    for (const auto& [number, princess] : {std::pair{1, 1}, {86, 20}}) {
        enter(number, {{0}, {princess}});
        EXPECT_TRUE(game().shows(eventXml().text("FIRSTHELPWORDS")));
        EXPECT_GE(game().find("Talkpaopao.png")->boundsInWorld().left(), 0);
        config().dismissBubble(princess);
        game().step();
        EXPECT_FALSE(game().shows("Talkpaopao.png"));
    }
}

class Rivals : public FloorTest {
protected:
    static constexpr Cell kKnight{2, 0};
    static constexpr Cell kSunKing{3, 0};

    // The stairs lie right below the hero's start, so he reaches them without passing anyone, and
    // only the floor's own rule can hold him back.
    Rivals() { enter(90, {{0, gid::Gatekeeper90, gid::NightQueen, gid::SunKing}, {gid::StairsUpA}}); }
    // Asks for sprites rather than ids, the knight first and the sun king second.
    std::vector<bool> rivalsShown() {
        return {floor().objectAt(kKnight) != nullptr, floor().objectAt(kSunKing) != nullptr};
    }
};

TEST_F(Rivals, AppearOneByOneAndBeatingEitherOpensTheStairs) {
    // With nobody beaten the stairs must not lead on.
    walkTo(0, 1);
    EXPECT_EQ(config().getMapNumber(), 90);
    // The win alone shows neither rival. Closing its result brings the sun king, and the knight
    // joins him once the talk that follows has been tapped away.
    report(kWon, gid::Gatekeeper90, kNext);
    EXPECT_THAT(rivalsShown(), ElementsAre(false, false));
    report(kResultClosed, gid::Gatekeeper90, kNext);
    EXPECT_THAT(rivalsShown(), ElementsAre(false, true));
    ASSERT_TRUE(game().waitUntil([this] {
        game().tap(winCentre());
        return game().find<CGameNineteenTalkLayer>() == nullptr;
    }));
    EXPECT_THAT(rivalsShown(), ElementsAre(true, true));

    report(kWon, gid::NightQueen, kKnight);
    report(kResultClosed, gid::NightQueen, kKnight);
    look("rival-beaten");
    EXPECT_TRUE(game().shows(eventXml().text("FlOOR90DARKNIGHT")));
    game().press("btn_confirm_l1.png");
    // The hero may still be on the stairs from his first try, so he steps off and walks onto them
    // again.
    walkTo(0, 0);
    walkTo(0, 1);
    EXPECT_EQ(config().getMapNumber(), 91);
}

// The choice of fight comes up under the finger that taps the knight's talk away. Taps that follow at
// once were meant for the talk; on this floor a fight cannot be taken back.
TEST_F(Rivals, TapsThatHurryThroughTheKnightsTalkChooseNoFight) {
    const Record knight = eventXml().floor(90).npc(gid::Gatekeeper90);
    game().tapCell(kNext.x, kNext.y);
    ASSERT_TRUE(game().waitUntil([this] { return game().find<CGameTalkLayer>() != nullptr; }, 2));
    // One tap for each line of the talk, counted from the floor's record, so the last one closes
    // it and the choice comes up.
    for (std::size_t line = 0; line < knight.all("TALK").size(); ++line) game().tap(winCentre());
    ASSERT_NE(game().find<CGameKuangLayer>(), nullptr);
    const Vec2 allCritical = game().find<MenuItem>("kbgj_btn_1.png")->boundsInWorld().centre();

    double now = Driver::kFrameSeconds;  // since the popup came up: the talk's last tap was given a frame
    // Times since the popup came up, and whether a tap then may choose. The first three come too
    // soon; by 0.7 seconds a tap must count.
    for (const auto& [at, chosen] : {std::pair{0.05, false}, {0.15, false}, {0.25, false}, {0.7, true}}) {
        SCOPED_TRACE(at);
        game().wait(at - now);
        game().tap(allCritical);
        game().step();
        // The tap and the step take a frame each, so the time is now two frames past `at`. Without
        // them the next wait would be too long.
        now = at + 2 * Driver::kFrameSeconds;
        EXPECT_EQ(game().find<CGameKuangLayer>() == nullptr, chosen);
        EXPECT_EQ(game().find<CGameBattleLayer>() != nullptr, chosen);
        if (!chosen) look("hurried-choice");
    }
    EXPECT_EQ(config().battleMode, BattleMode::AllCritical);
}

TEST_F(Rivals, QuittingBeforeAResultIsClosedLosesNothing) {
    report(kWon, gid::Gatekeeper90, kNext);
    // Quitting here skips the closed result and the talk, so both rivals must be there at once or
    // the hero could go no further.
    restart();
    EXPECT_THAT(rivalsShown(), ElementsAre(true, true));
    report(kWon, gid::SunKing, kSunKing);
    restart();
    // The rival who was not fought is gone as well. Which one was beaten is kept in the config,
    // where the last floors look it up.
    EXPECT_THAT(topRow(4), testing::Each(0));
    EXPECT_EQ(config().getGame90CengBoss(), gid::SunKing);
    walkTo(0, 1);
    EXPECT_EQ(config().getMapNumber(), 91);
}

TEST_F(Outcomes, TheFinalWinLeadsToItsEndingTenSecondsLaterWhateverIsTapped) {
    // The rival beaten on floor 90 and the opponent of the final battle. The rival decides which
    // of the two companions is shown, the opponent which ending follows.
    for (const auto& [rival, opponent] : {std::pair{109, 111}, {133, 110}}) {
        config().setGame90CengBoss(rival);
        enter(100, {{0, gid::FinalBoss, 22, gid::Captor}, {gid::StairsDownA}});
        EXPECT_EQ(floor().objectAt({2, 0}) != nullptr, rival == gid::NightQueen);
        EXPECT_EQ(floor().objectAt({3, 0}) != nullptr, rival == gid::SunKing);
        report(kWon, opponent, kNext);
        look("ending-text");
        // Both taps aim at the stairs. They must neither close the text nor take the hero off the
        // floor before the ending.
        walkTo(0, 1);
        walkTo(0, 1);
        // The text still stands after 9.5 seconds, and half a second later the map number is
        // kGameFinished and the ending is up.
        game().wait(9.5);
        EXPECT_TRUE(game().shows(config().getGameOverTalk()));
        game().wait(0.5);
        EXPECT_EQ(config().getMapNumber(), kGameFinished);
        EXPECT_EQ(game().find<CGameGoodEndLayer>() != nullptr, opponent == gid::FinalBoss);
        EXPECT_EQ(game().find<CGameHideEndLayer>() != nullptr, opponent == gid::HiddenEndBoss);
    }
}

// The fixture fails on any picture, animation or record that a floor lacks.
TEST_F(Outcomes, EveryFloorOfTheGameIsBuiltWithTheHeroOnOpenGround) {
    for (const Size window : {kShortWindow, kTallWindow}) {
        start(window);
        config().setGame90CengJuQing(true);
        config().setGameMonsterDUBO(true);
        config().setcsDoorvalue(" ");
        for (int number = 1; number <= kTopFloor; ++number) {
            // No plan is laid out here, so the game's own floor is loaded.
            enter(number);
            EXPECT_EQ(walkCodeOf(floor().gidOf(heroCell())), walk_code::Free) << number;
            // Lets animations run for a second, so that one which lacks a picture can show itself.
            game().wait(1);
            look(floorName(number));
        }
    }
}
