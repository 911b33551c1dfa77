// What the documents must hold for the quests to end and the equipment to grow.
#include <algorithm>
#include <map>

#include "World.h"
#include "combat/EquipmentRules.h"
#include "hub/CGameTaskNotes.h"
#include "hub/Quests.h"
#include "playfield/CellRules.h"

namespace {

using Records = ContentTest;

// The bag of a hero who climbs in order, takes what he is given and hands in what he can.
class Errands {
public:
    // The size of the bag is its number of different items, so three pieces of one item take up
    // one entry. The peak is kept for the whole climb and never falls.
    void pickUp(Gid item) {
        ++bag[item];
        mostCarried = std::max(mostCarried, bag.size());
    }

    // A gift comes at the first meeting, before anything is asked. A figure that needs nothing
    // gives its award at once, and one that does is remembered until handIn can serve it.
    void meet(int floor, const Record& figure) {
        if (figure.has("TASKGIFT")) pickUp(figure.number("TASKGIFT"));
        // The book comes from this line and not from a TASKGIFT in the record.
        if (figure.id() == gid::BookKeeper) pickUp(gid::Book);
        if (figure.has("TASKNEEDED")) {
            waiting.emplace(std::pair{floor, figure.id()}, figure);
        } else {
            takeAward(figure);
        }
    }

    void handIn() {
        // Repeats until a pass serves nobody, since one award may be what another figure waits
        // for. If A needs X and gives Y, and B, who sorts before A, needs Y, the first pass serves
        // A, the second B, and the third ends the loop.
        while (std::erase_if(waiting, [this](const auto& entry) { return serve(entry.second); }) > 0) {
        }
    }

    std::map<Gid, int> bag;
    std::map<std::pair<int, Gid>, Record> waiting;  // by floor and figure
    std::size_t mostCarried = 0;

private:
    void takeAward(const Record& figure) {
        if (figure.has("TASKAWARD")) pickUp(figure.number("TASKAWARD"));
    }

    bool serve(const Record& figure) {
        const auto entry = bag.find(figure.number("TASKNEEDED"));
        // The count must match exactly, with 1 as the default. A hero with 3 pieces is turned away
        // by a figure that wants 2, and both then show up as left over at the end of the test.
        if (entry == bag.end() || entry->second != figure.numberOr("TASKNUMBER", 1)) return false;
        // The whole entry leaves the bag before the award enters it, so a swap at 4 entries stays
        // at 4 and does not raise the peak to 5.
        bag.erase(entry);
        takeAward(figure);
        return true;
    }
};

// Records are kept by floor and figure, so the same figure can have a different record on another
// floor. The result tests false where there is none.
Record recordAt(const World& world, Spot spot) {
    return eventXml().floor(spot.floor).npc(world.at(spot));
}

TEST_F(Records, LetEveryQuestEndWithNothingLeftOverAndNoMoreInTheBagThanItShows) {
    constexpr std::size_t kFreeBagEntries = 4;
    Errands errands;
    // The top floor is left out, so each quest has to be finished below it.
    for (int floor = 1; floor < kTopFloor; ++floor) {
        for (const Spot spot : world.find(floor, anything)) {
            const Gid id = world.at(spot);
            if (gid::isQuestItem(id)) errands.pickUp(id);
            // One asks for no item of the bag, and one loses to her twin.
            if (id == quest::HolySword || id == gid::RivalPrincess21 || gid::isChest(id)) continue;
            if (const Record figure = recordAt(world, spot)) errands.meet(floor, figure);
            // The wilted flower is met twice: by its own record, and by that of the figure it is
            // replayed as.
            if (id == gid::WiltedFlower) errands.meet(floor, eventXml().floor(floor).npc(replayedAs(id)));
        }
        // Handing in waits until the floor is cleared, which gives the fullest bag: everything
        // found there is carried before anything is given away.
        errands.handIn();
        ASSERT_LE(errands.mostCarried, kFreeBagEntries) << "quest items carried on floor " << floor;
    }
    for (const auto& [who, figure] : errands.waiting) {
        ADD_FAILURE() << "floor " << who.first << ": figure " << who.second << " never gets its TASKNEEDED "
                      << figure.number("TASKNEEDED");
    }
    for (const auto& [item, count] : errands.bag) ADD_FAILURE() << "nobody takes " << count << " of " << item;
}

TEST_F(Records, FollowTheQuestsThatTheCodeShapes) {
    // Reads a value from the record on the first floor where the figure is laid. The blooming
    // flower is not laid itself, so its floor is found through the wilted one, while the record is
    // still read under its own id.
    const auto itemOf = [&](Gid figure, const char* element) {
        const Gid laid = figure == gid::BloomingFlower ? gid::WiltedFlower : figure;
        const Spots spots = world.find(laid);
        return spots.empty() ? gid::None : eventXml().floor(spots[0].floor).npc(figure).number(element);
    };
    struct Link {
        Gid from;
        const char* element;
        Gid to;
    };
    // In each row, what the first figure has under the named element must be what the second one
    // needs. The last row compares two needs: both rivals ask for the same item.
    for (const auto& [from, element, to] : {Link{quest::Gardener, "TASKGIFT", gid::WiltedFlower},
                                            {gid::BloomingFlower, "TASKAWARD", quest::Gardener},
                                            {14, "TASKGIFT", gid::GemBox},
                                            {gid::Villager107, "TASKGIFT", gid::Well},
                                            {gid::RivalPrincess6, "TASKNEEDED", gid::RivalPrincess21}}) {
        EXPECT_EQ(itemOf(from, element), itemOf(to, "TASKNEEDED"))
            << element << " of " << from << " for " << to;
    }
    // Errands hands out this item by its id, and the record has to ask for the same one.
    EXPECT_EQ(itemOf(gid::BookPrincess, "TASKNEEDED"), gid::Book);
    EXPECT_EQ(itemOf(quest::HolySword, "TASKNEEDED"), gid::HolySword);

    // Only pick-ups join one bag entry, and she counts one entry.
    EXPECT_EQ(std::ssize(world.find(itemOf(gid::CollectorPrincess, "TASKNEEDED"))),
              itemOf(gid::CollectorPrincess, "TASKNUMBER"))
        << "the pick-ups on the floors, and the TASKNUMBER of princess 20";

    // This floor is named by the code, whereas itemOf goes by the floor where she is laid. Moving
    // her on the maps alone would let the two drift apart.
    const int logsFloor = CGameTaskNotes::TaskLouCeng(quest::Statue);
    EXPECT_EQ(eventXml().floor(logsFloor).npc(gid::EnchantedPrincess7).number("TASKNEEDED"),
              itemOf(gid::EnchantedPrincess7, "TASKNEEDED"))
        << "the quest log looks under floor " << logsFloor;
}

// A chest's upgrade stone is marked on its line; whatever else a figure or a chest hands over goes into the
// bag, where a load would drop it as damage if the bag could not hold it.
TEST_F(Records, HandOverOnlyWhatTheBagCanHold) {
    int handedOver = 0;
    for (const Record& floor : eventXml().all("FLOOR")) {
        for (const Record& figure : floor.all("GID")) {
            for (const char* element : {"TASKAWARD", "TASKGIFT"}) {
                if (!figure.has(element)) continue;
                const Gid item = figure.number(element);
                // The exception needs both halves: a stone that a figure hands over must still
                // pass as a bag item, and so must anything else in a chest.
                const bool isStoneInChest = gid::isChest(figure.id()) && gid::isUpgradeStone(item);
                EXPECT_TRUE(isStoneInChest || gid::isBagItem(item))
                    << "floor " << floor.id() << ", figure " << figure.id() << ": " << element << " " << item;
                // Counts what is meant for the bag, so that the test cannot pass on documents in
                // which the loops find nothing to check.
                handedOver += isStoneInChest ? 0 : 1;
            }
        }
    }
    EXPECT_GT(handedOver, 0);
}

TEST_F(Records, GiveEveryTalkOneToFiveLinesAndEveryQuestItsEnd) {
    constexpr std::size_t kMostLines = 5;
    for (const Spot spot : world.find(anything)) {
        const Gid id = world.at(spot);
        const Meeting::Kind kind = meetingWith(id, spot.floor).kind;
        // On the top floor the figures other than the final boss are onlookers, so they need no
        // record of their own there.
        const bool onlyWatches = spot.floor == kTopFloor && id != gid::FinalBoss;
        if ((kind != Meeting::Talk && kind != Meeting::Quest) || onlyWatches) continue;

        SCOPED_TRACE(testing::Message() << spot << ": the record of " << id << " in Event.xml");
        const Record figure = recordAt(world, spot);
        // A talk keeps its lines in TALK and a quest in TASK. A quest needs TASKBLACK besides.
        const std::size_t lines = figure.all(kind == Meeting::Talk ? "TALK" : "TASK").size();
        EXPECT_TRUE(lines >= 1 && lines <= kMostLines) << lines << " lines";
        EXPECT_TRUE(kind == Meeting::Talk || figure.has("TASKBLACK")) << "no TASKBLACK";
    }
}

TEST_F(Records, AllowEveryUpgradeAndNeverMakeItAStepDown) {
    for (const bool secondRound : {false, true}) {
        // The first round has to be checked first, because the switch stays on for the rest of the
        // test.
        if (secondRound) config().startRound2();
        // Runs one tier past the last upgrade line. That tier still has terms to check, but no
        // following sword or shield, so the loop stops before asking for item + 1.
        for (int tier = 0; tier <= kUpgradeLineCount; ++tier) {
            const TierTerms terms = readTierTerms(tier);
            EXPECT_EQ(terms.limit, kLevelsPerTier * terms.add) << "LIMIT and ADD of ENHANCE0" << tier;
            if (tier == kUpgradeLineCount) break;
            for (const Gid item : {gid::StoneSword + tier, gid::FirstShield + tier}) {
                // A fully upgraded item may equal its successor but not beat it. With a number of
                // 10 and a limit of 5, the next one needs at least 15.
                EXPECT_GE(XMLItemNumber(item + 1), XMLItemNumber(item) + terms.limit)
                    << "record " << item + 1 << " of " << config().getGameMonsterXML()->file();
            }
        }
    }
}

TEST_F(Records, TimeEveryFighterAndKeepTheHerosNumbersUsable) {
    for (const bool secondRound : {false, true}) {
        if (secondRound) config().startRound2();
        SCOPED_TRACE(config().getGameMonsterXML()->file());
        // Checked in both rounds, since the second may read its monsters from another document.
        for (Gid id = 1; id < gid::Count; ++id) {
            EXPECT_TRUE(!isFighter(id) || monsterRecord(id).has("TIMING")) << "no TIMING in record " << id;
        }
        // The save separates its fields with spaces.
        EXPECT_THAT(monsterXml().child("Monster").child("PLAYER").text("NAME"),
                    testing::MatchesRegex("[^[:space:]]+"));
    }
    // Levels must have no gap from 1 to 99, and each missing one is reported by itself.
    for (int level = 1; level <= 99; ++level) {
        EXPECT_TRUE(playerXml().child("PLAYER").level(level)) << "Player.xml lacks level " << level;
    }
    EXPECT_LE(eventXml().child("MISSBUFF").real("EFFECT"), 0.01F) << "it stays with the hero at every claim";
}

}  // namespace
