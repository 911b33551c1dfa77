/*
 * Plays conversations by tapping and checks what they show and which flags they leave in the
 * shared config. A test puts floor and speaker into the config, opens a talk layer, taps through
 * its lines, and then looks at the config, the bag and the open layers. Expected lines are read
 * from the game's own records, not written out here. The config outlives a single talk, so flags
 * are reset by hand before they are checked again.
 */
#include "HubTest.h"
#include "combat/CGameKuangLayer.h"
#include "hub/CGameEventLayer.h"
#include "hub/CGameNineteenTalkLayer.h"
#include "hub/CGameTalkLayer.h"
#include "widgets/ZoneSheets.h"

namespace {

class Talk : public HubTest {
protected:
    // Fills the config before the layer opens, and keeps the speaker's record so that a test can
    // compare the screen with it. Clearing the close flag here means that floorIsTold reports on
    // this talk alone, not on an earlier one.
    void meet(int floor, Gid npc) {
        speaker = recordOf(floor, npc);
        config().setMapNumber(floor);
        config().setGameMonsterGID(npc);
        config().setGameCntNotTwoTimes(1);
        config().setGameCloseTalkOther(false);
        game().open<CGameTalkLayer>();
    }
    // Taps once for each TALK line, so three lines take three taps and the last tap leads past the
    // last line. Lines under other names, such as TALKING or TASKOVER, are not counted.
    void hearOut(int floor, Gid npc) {
        meet(floor, npc);
        tap(static_cast<int>(speaker.all("TALK").size()));
    }
    bool isTalking() { return isOpen<CGameTalkLayer>(); }
    static bool floorIsTold() { return config().getGameCloseTalkOther(); }

    Record speaker;
};

TEST_F(Talk, ShowsALineToATapAndHoldsTheKeys) {
    meet(kHubFloor, gid::DoorKeeper);
    for (const Record& line : speaker.all("TALK")) {
        EXPECT_TRUE(game().shows(speaker.text("NAME")));
        EXPECT_TRUE(game().shows(line.text()));
        // While a line is up the back key belongs to the talk, and it must return to the map once
        // the last line is tapped away.
        EXPECT_EQ(config().backKeyOwner, KeyOwner::Modal);
        look("talk");
        tap();
    }
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(config().backKeyOwner, KeyOwner::Map);
}

TEST_F(Talk, EndsAsTheSpeakerRequires) {
    struct Case {
        int floor;
        Gid npc;
        bool tellsFloor;
        bool missionBox;
    };
    // In {45, 3, true, true} the floor is told and a mission box still holds the talk open after
    // the last line. In {5, 101, false, false} the talk closes with that line and the floor hears
    // nothing.
    for (const Case c : {Case{45, 3, true, true},
                         {13, 7, true, true},
                         {95, 22, true, true},
                         {77, 16, true, true},
                         {4, 16, true, false},
                         {5, 101, false, false},
                         {45, 23, true, false},
                         {7, 418, true, false},
                         {55, 422, false, false},
                         {2, 405, true, false},
                         {2, 406, true, false}}) {
        SCOPED_TRACE(c.npc);
        hearOut(c.floor, c.npc);
        EXPECT_EQ(floorIsTold(), c.tellsFloor);
        EXPECT_EQ(isTalking(), c.missionBox);
        if (c.missionBox) {
            EXPECT_TRUE(game().shows(speaker.text("TASKBLACK")));
            look("farewell");
            // Lowered before the box is confirmed, so that a second report to the floor would show
            // up in the check after it.
            config().setGameCloseTalkOther(false);
            game().press(kConfirm);
            EXPECT_FALSE(floorIsTold()) << "she must not be sent home twice";
        }
        // Both kinds of speaker meet here: with a mission box the confirm has closed the talk,
        // without one the last tap has.
        EXPECT_FALSE(isTalking());
        EXPECT_FALSE(config().getGameCloseTalk());
        EXPECT_EQ(config().getGameCntNotTwoTimes(), 0);
    }
}

TEST_F(Talk, AFoeLeadsToTheEncounterAndWaitsForItsEnd) {
    for (const auto& [floor, npc] :
         {std::pair{1, 226}, {28, 17}, {48, 102}, {10, 126}, {100, 110}, {74, 329}}) {
        SCOPED_TRACE(npc);
        loadZoneSheets(zoneOfFloor(floor));
        // The stale flag must not keep the last line from opening the encounter.
        config().setGameCloseTalk(true);  // left over from a fight without a talk
        hearOut(floor, npc);
        EXPECT_TRUE(isOpen<CGameKuangLayer>());
        // Stands in for the end of the encounter: with the flag raised, a single frame must be
        // enough to close the waiting talk.
        config().setGameCloseTalk(true);
        game().step();
        EXPECT_FALSE(isTalking());
    }
    // The speaker is still the last pair of the loop, 329 on floor 74, so the award and name are
    // checked for that foe alone.
    EXPECT_EQ(config().getGameBattleAward(), speaker.number("TASKAWARD"));
    EXPECT_EQ(config().getGameBattleOverMonsterName(), speaker.text("NAME"));
}

TEST_F(Talk, TheBookKeeperGivesTheBookOnceAndOnlyForTheQuest) {
    meet(37, gid::BookKeeper);
    EXPECT_TRUE(game().shows(speaker.text("TALKING")));
    // Before the quest the keeper speaks TALKING lines, so the taps are counted from those and
    // hearOut would not fit.
    tap(static_cast<int>(speaker.all("TALKING").size()));
    EXPECT_FALSE(isTalking() || floorIsTold());

    // Accepting the quest switches him to his TALK lines, and hearing these out is what tells the
    // floor. From the next meeting on a single TASKOVER line is left, and one tap ends it.
    questRecord(quest::Book).accepted = true;
    hearOut(37, gid::BookKeeper);
    EXPECT_TRUE(floorIsTold());

    meet(37, gid::BookKeeper);
    EXPECT_TRUE(game().shows(speaker.text("TASKOVER")));
    tap();
    EXPECT_FALSE(isTalking() || floorIsTold());
}

TEST_F(Talk, TheFlowerGivesOneBloomHoweverOftenItIsTapped) {
    hearOut(7, gid::BloomingFlower);
    EXPECT_TRUE(game().shows(kLootBox) && floorIsTold());
    look("loot");
    // One tap would do to close the box. The extra taps try to collect a second flower, and the
    // talk must outlast them until the wait is over.
    tap(3);
    EXPECT_FALSE(game().shows(kLootBox));
    EXPECT_TRUE(isTalking());
    game().wait(2.1);
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(bagCount(gid::Flower), 1);
}

TEST_F(Talk, ThingsGiveOnlyForWhatTheyNeed) {
    for (const auto& [floor, npc] : {std::pair{15, gid::GemBox}, {55, gid::Ice}, {64, gid::Well}}) {
        SCOPED_TRACE(npc);
        // Read from the record directly, because speaker is not set to this thing until hearOut
        // runs.
        const Gid award = recordOf(floor, npc).number("TASKAWARD");
        const Gid needed = recordOf(floor, npc).numberOr("TASKNEEDED", gid::None);
        // First visit, without what the thing asks for: no award, no word to the floor, and one
        // more tap ends the talk. The Ice is met here with the SkySword that the GemBox's turn put
        // in the hero's hand.
        hearOut(floor, npc);
        EXPECT_FALSE(bagHas(award) || floorIsTold());
        if (npc == gid::GemBox) {
            EXPECT_TRUE(game().shows(speaker.text("TALKEND")));
        }
        tap();
        EXPECT_FALSE(isTalking());

        // Cleared so that the number checked below comes from the second visit. A thing without
        // TASKNEEDED must leave it at None.
        config().setGameBagItemNumber(gid::None);
        if (needed != gid::None) addToBag(needed);
        // The Ice asks for the FireSword, and the other two are visited with the SkySword.
        heroRecord().swords[0].gid = npc == gid::Ice ? gid::FireSword : gid::SkySword;
        hearOut(floor, npc);
        EXPECT_TRUE(game().shows(speaker.text("MESSAGE")) && floorIsTold());
        EXPECT_EQ(config().getGameBagItemNumber(), needed);
        tap();
        EXPECT_FALSE(isTalking());
        EXPECT_EQ(bagCount(award), 1);
    }
}

TEST_F(Talk, TheWellOpensDifferentlyUntilItIsKnown) {
    meet(64, gid::Well);
    EXPECT_TRUE(game().shows(speaker.text("TASKOVER")));
    tap(2);
    questOver(quest_over::WellKnown) = true;
    meet(64, gid::Well);
    EXPECT_TRUE(game().shows(speaker.text("TALK")));
}

TEST_F(Talk, TheTwinsQuarrelForSixteenTapsAndTheSisterEntersAtTheFifthLine) {
    // The twins' layer is opened without meet, so the counter that meet would set is set here, and
    // the last check sees it fall back to 0.
    config().setGameCntNotTwoTimes(1);
    game().open<CGameNineteenTalkLayer>();
    for (int line = 0; line < 16; ++line) {
        const Record tell = eventXml().child("CHOICEINTHELIFE").record("TELL", line);
        EXPECT_TRUE(game().shows(tell.text()) && game().shows(tell.attribute("NAME"))) << line;
        // Lines count from 0, so index 4 is the fifth. The flag is lowered after each look, which
        // proves that it is raised at that line and not again later.
        EXPECT_EQ(config().getGame90CengJuQingHeiYe(), line == 4) << line;
        config().setGame90CengJuQingHeiYe(false);
        look("twins");
        tap();
    }
    EXPECT_FALSE(isOpen<CGameNineteenTalkLayer>());
    EXPECT_EQ(config().getGameCntNotTwoTimes(), 0);
}

TEST_F(Talk, TheEventPopupSwallowsTapsUntilItsOwnerEndsIt) {
    meet(kHubFloor, gid::DoorKeeper);
    auto& popup = game().open<CGameEventLayer>();
    // Had either tap reached the talk below, its line would have moved on, and the last check
    // would not find it.
    tap(2);
    look("event");
    popup.menuCloseCallback();
    EXPECT_FALSE(isOpen<CGameEventLayer>());
    EXPECT_TRUE(game().shows(speaker.text("TALK")));
}

}  // namespace
