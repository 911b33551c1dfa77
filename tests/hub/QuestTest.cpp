/*
 * Opens the quest dialogue and the quest log directly, without a walk on the map, and checks what
 * they say and what they change. meet() puts the giver into the shared state and then opens the
 * dialogue; openLog() does the same with the accepted quests and the log. The expected words are
 * read from the event data by giver or quest number, so the tests do not spell them out.
 */
#include "HubTest.h"
#include "hub/CGameTaskLayer.h"
#include "hub/CGameTaskNotes.h"

namespace {

struct Giver {
    int floor;
    Gid npc;
    int quest;
};
constexpr Giver kFirstPrincess{1, 1, 1};
constexpr Giver kGardener{7, 13, quest::Gardener};
constexpr Giver kMerchant{15, gid::Merchant, quest::Merchant};
constexpr Giver kCollector{86, 20, quest::Collector};

class Quest : public HubTest {
protected:
    void meet(Giver giver) {
        // Kept for the rest of the test, so says() refers to the giver met last.
        record = recordOf(giver.floor, giver.npc);
        config().setMapNumber(giver.floor);
        config().setGameMonsterGID(giver.npc);
        config().setPrincessNumber(giver.quest);
        // The guard is raised before the dialogue opens, and accepting the quest brings it back to
        // 0.
        config().setGameCntNotTwoTimes(1);
        game().open<CGameTaskLayer>();
    }
    bool says(const char* element) { return game().shows(record.text(element)); }
    // Whether the giver of a running quest is content; the dialogue is thrown away.
    bool isContent(Giver giver) {
        questRecord(giver.quest).accepted = true;
        meet(giver);
        const bool content = says("TASKEND");
        // A giver is either content or still waiting, so exactly one of the two texts must show.
        EXPECT_NE(content, says("TASKING"));
        game().find<CGameTaskLayer>()->removeFromParent();
        return content;
    }

    void openLog(std::initializer_list<int> accepted, int running) {
        for (const int number : accepted) questRecord(number).accepted = true;
        config().setGameNowTaskNumber(running);
        game().open<CGameTaskNotes>();
    }
    bool logShows(int number, const char* element) {
        return game().shows(eventXml().child("MISSIONDESCRIPTION").npc(number).text(element));
    }

    Record record;
};

TEST_F(Quest, OnlyTheButtonAcceptsAndTheAcceptanceIsSaved) {
    questRecord(1).line = 1;
    meet(kFirstPrincess);
    EXPECT_TRUE(game().shows(record.record("TASK", 1).text())) << "the plea resumes";
    EXPECT_FALSE(game().shows(kAccept));
    tap(9);
    EXPECT_FALSE(questRecord(1).accepted);
    look("plea");
    game().press(kAccept);
    EXPECT_FALSE(isOpen<CGameTaskLayer>());
    EXPECT_EQ(config().getGameCntNotTwoTimes(), 0);

    const CGameConfig& state = saved();
    EXPECT_TRUE(questRecord(1).accepted && state.getGameNewPlayerGuidePaopao());
    EXPECT_EQ(state.getGameNowTaskNumber(), 1);
    EXPECT_FALSE(state.showsBubble(1));
    EXPECT_TRUE(state.showsBubble(2));
}

TEST_F(Quest, APrincessIsHandedInByTheMissionBoxButton) {
    EXPECT_FALSE(isContent(kFirstPrincess));
    addToBag(record.number("TASKNEEDED"));
    // Two running quests become one when this one is handed in with the button; the three taps
    // before it complete nothing.
    config().setGameNowTaskNumber(2);
    meet(kFirstPrincess);
    tap(3);
    EXPECT_TRUE(says("TASKBLACK"));
    EXPECT_FALSE(config().getGameTaskComplete());
    look("mission");
    game().press(kConfirm);
    EXPECT_TRUE(config().getGameTaskComplete());
    EXPECT_EQ(config().getGameBagItemNumber(), record.number("TASKNEEDED"));
    EXPECT_EQ(config().getGameNowTaskNumber(), 1);
    EXPECT_FALSE(isOpen<CGameTaskLayer>());
}

TEST_F(Quest, TheCollectorWantsAnExactCountInTheDialogueAndInTheLog) {
    const Record collector = recordOf(kCollector.floor, kCollector.npc);
    // One short, one too many and just right, so more than enough is refused as well.
    for (const int surplus : {-1, 1, 0}) {
        heroRecord().items = {{collector.number("TASKNEEDED"), collector.number("TASKNUMBER") + surplus}};
        openLog({quest::Collector}, 1);
        EXPECT_EQ(logShows(quest::Collector, "FINISHMESSAGE"), surplus == 0);
        game().press(kClose);
        // The log has marked the quest as done where the count was right, so this is taken back
        // and the dialogue has to judge for itself.
        questRecord(quest::Collector).done = false;
        EXPECT_EQ(isContent(kCollector), surplus == 0);
    }
}

TEST_F(Quest, TheMerchantSellsOnlyWhileTheGoldIsThere) {
    // The price is 200. Falling back to 50 after 200 shows that the verdict is not remembered once
    // the gold is gone.
    for (const int gold : {199, 200, 50}) {
        heroRecord().gold = gold;
        EXPECT_EQ(isContent(kMerchant), gold == 200) << gold;
    }
    // Of 230 the price of 200 is taken, which leaves 30.
    heroRecord().gold = 230;
    meet(kMerchant);
    tap(2);
    EXPECT_EQ(heroRecord().gold, 30);
    EXPECT_EQ(bagCount(record.number("TASKAWARD")), 1);
    EXPECT_FALSE(isOpen<CGameTaskLayer>());
}

TEST_F(Quest, TheGardenersGiftIsGivenOnceAndHastyTapsDoNotHideIt) {
    questRecord(quest::Flower).accepted = true;
    meet(kGardener);
    EXPECT_TRUE(says("TASKPROGESS"));
    // Three quick taps leave the message up; it goes away by itself within the next second and a
    // half.
    tap(3);
    EXPECT_TRUE(says("MESSAGE"));
    game().wait(1.5);
    EXPECT_FALSE(isOpen<CGameTaskLayer>());
    meet(kGardener);
    EXPECT_TRUE(says("TASK"));
    EXPECT_EQ(std::ranges::count(heroRecord().items, record.number("TASKGIFT"), &SItems::gid), 1);
}

TEST_F(Quest, AGiverWhoseChainIsOverOnlySaysSo) {
    // Each giver goes with the index of the flag that ends its chain. Rivals 6 and 21 both hang on
    // flag 2.
    const std::vector<std::pair<Giver, int>> cases{{{33, 104, 98}, 0}, {kMerchant, 1},
                                                   {{21, 6, 6}, 2},    {{23, 21, 21}, 2},
                                                   {{68, 105, 97}, 3}, {{63, 107, 95}, 5}};
    for (const auto& [giver, flag] : cases) {
        config().getGameTaskOver(flag)->value = true;
        meet(giver);
        EXPECT_TRUE(says("TASKOVER")) << giver.npc;
        tap();
        EXPECT_FALSE(isOpen<CGameTaskLayer>());
        config().getGameTaskOver(flag)->value = false;
    }
}

TEST_F(Quest, TheLogListsFourQuestsButChecksThemAll) {
    addToBag(recordOf(1, 1).number("TASKNEEDED"), 0);
    addToBag(recordOf(13, gid::EnchantedPrincess7).number("TASKNEEDED"));
    heroRecord().swords[0].gid = gid::HolySword;
    // Quests 1 to 4 fill the four places, so 7 is left out of the list and yet marked as done. So
    // is 5, which was not accepted here.
    openLog({1, 2, 3, 4, 7}, 5);
    look("log");
    EXPECT_TRUE(logShows(1, "FINISHMESSAGE") && logShows(3, "FINISHMESSAGE"));
    EXPECT_TRUE(logShows(2, "RUNNINGMESSAGE") && logShows(4, "RUNNINGMESSAGE"));
    EXPECT_FALSE(logShows(7, "MISSIONNAME") || logShows(5, "MISSIONNAME"));
    EXPECT_TRUE(questRecord(7).done && questRecord(5).done);
    tap();
    EXPECT_TRUE(isOpen<CGameTaskNotes>());
    game().press(kClose);
    EXPECT_FALSE(isOpen<CGameTaskNotes>());
}

TEST_F(Quest, TheLogPassesOverTheRivalsWhoLostOut) {
    questOver(quest_over::Rivals) = true;
    for (const int rival : {quest::Rival6, quest::Rival9, quest::Rival21}) {
        SCOPED_TRACE(rival);
        openLog({rival, 15}, 1);
        look("log-one");
        EXPECT_TRUE(logShows(15, "MISSIONNAME"));
        EXPECT_FALSE(logShows(rival, "MISSIONNAME"));
        EXPECT_TRUE(questRecord(rival).accepted);
        game().press(kClose);
        // openLog() adds to the accepted quests and takes none away, so this rival is removed
        // before the next one has its turn.
        questRecord(rival).accepted = false;
    }
}

TEST_F(Quest, AnEmptyLogSaysSo) {
    openLog({}, 0);
    look("log-empty");
    EXPECT_TRUE(game().shows(eventXml().text("NOMISSION")));
}

}  // namespace
