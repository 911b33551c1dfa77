// Where the hero can get to, whatever he does on the way.
#include <algorithm>
#include <map>

#include "World.h"

namespace {

// What a lock uses up, if that must never run out. Blue keys are scarce on purpose.
Gid tollOf(Gid lock) {
    if (gid::isBombBarrier(lock)) return gid::Bomb;
    return gid::isDoor(lock) && lock != gid::BlueDoor ? gid::keyForDoor(lock) : gid::None;
}

Gid stoneIn(const World& world, Spot chest) {
    return eventXml().floor(chest.floor).npc(world.at(chest)).numberOr("TASKAWARD", gid::None);
}

bool isStoneOf(const UpgradeLine& line, Gid stone) {
    return std::ranges::count(line.stones, stone, &UpgradeStone::gid) > 0;
}

// Tries every order in which the locks of one zone can be opened by a hero who brings no key and no bomb.
// If no zone ever owes anything, he holds the toll of whichever lock he stands before, in any zone.
class TollSearch {
public:
    TollSearch(const World& world, const Zone& zone, std::set<Gid> worn)
        : world_(world),
          walk_{zone.firstFloor, zone.firstFloor + kFloorsPerZone - 1, std::move(worn)},
          road_(reachWith([&](Spot lock) { return tollOf(world.at(lock)) != gid::None; })) {}

    // The locks that he can come to with nothing to pay them.
    std::set<Spot> unpaidLocks() {
        explore({});
        return unpaid_;
    }

private:
    using Opened = std::set<Spot>;

    Reach reachWith(std::function<bool(Spot)> opens) const {
        Walk walk = walk_;
        walk.opens = std::move(opens);
        return reachFrom(world_, world_.entrance(walk.lowestFloor), walk);
    }
    Reach reachAfter(const Opened& opened) const {
        return reachWith([&](Spot lock) { return opened.contains(lock); });
    }

    // Nothing that lies behind a blue door or a barrier is counted on.
    int held(Gid toll, const Reach& reach, const Opened& opened) const {
        const auto isFound = [&](Spot spot) {
            return world_.at(spot) == toll && road_.entered.contains(spot);
        };
        const auto tookOne = [&](Spot lock) { return tollOf(world_.at(lock)) == toll; };
        return static_cast<int>(std::ranges::count_if(reach.entered, isFound) -
                                std::ranges::count_if(opened, tookOne));
    }

    // A lock without a toll changes nothing unless there is a further lock behind it.
    bool leadsToALock(const Reach& before, const Opened& opened) const {
        return std::ranges::any_of(reachAfter(opened).met, [&](Spot spot) {
            return isLock(world_.at(spot)) && !before.touches(spot);
        });
    }

    void explore(const Opened& opened) {
        if (!tried_.insert(opened).second) return;
        const Reach reach = reachAfter(opened);
        for (const Spot lock : reach.met) {
            if (!isLock(world_.at(lock))) continue;
            Opened next = opened;
            next.insert(lock);
            const Gid toll = tollOf(world_.at(lock));
            if (toll != gid::None && held(toll, reach, opened) < 1) {
                unpaid_.insert(lock);
            } else if (toll != gid::None || leadsToALock(reach, next)) {
                explore(next);
            }
        }
    }

    const World& world_;
    Walk walk_;
    Reach road_;
    std::set<Opened> tried_;
    std::set<Spot> unpaid_;
};

class Road : public ContentTest {
protected:
    Reach climb(const Walk& walk) const { return reachFrom(world, world.entrance(1), walk); }

    // With no blue key, and with the swords up to that one.
    Walk withSwordsUpTo(Gid sword) const {
        return {.opens = [this, sword](Spot lock) {
            const Gid id = world.at(lock);
            return gid::isSwordBarrier(id) ? gid::swordForBarrier(id) <= sword : id != gid::BlueDoor;
        }};
    }

    Spots chestsOf(const UpgradeLine& line) const {
        Spots chests = world.find(gid::isChest);
        std::erase_if(chests, [&](Spot chest) { return !isStoneOf(line, stoneIn(world, chest)); });
        return chests;
    }
};

TEST_F(Road, LeadsToTheTopWithoutABlueKeyOrABarrierAndPastEverybodyWhoMayStay) {
    const Reach reach = climb(withSwordsUpTo(gid::None));
    ASSERT_EQ(reach.entered.rbegin()->floor, kTopFloor) << "the way up ends there";
    for (const Spot last : world.find(gid::FinalBoss)) EXPECT_TRUE(reach.touches(last)) << last;
}

TEST_F(Road, ComesToEverythingButTheOnlookersOfTheTopFloor) {
    const Reach reach = climb({});
    const auto isSomething = [](Gid id) { return !isWall(id) && !gid::isPassage(id); };
    for (const Spot spot : world.find(isSomething)) {
        const Gid id = world.at(spot);
        const bool mayBeUnseen = spot.floor == kTopFloor && (gid::isPrincess(id) || id == gid::Captor);
        EXPECT_NE(reach.touches(spot), mayBeUnseen)
            << spot << ": " << id << (mayBeUnseen ? " is within reach" : " is out of reach");
    }
}

TEST_F(Road, NeverRunsOutOfYellowKeysRedKeysOrBombsInAnyOrder) {
    for (const Zone& zone : zones()) {
        // On his first visit he wears what lies below; he may come back with each later find.
        std::set<Gid> worn;
        std::set<Spot> unpaid;
        for (const Spot item : world.find(gid::isPassageItem)) {
            if (item.floor >= zone.firstFloor) unpaid.merge(TollSearch(world, zone, worn).unpaidLocks());
            worn.insert(world.at(item));
        }
        unpaid.merge(TollSearch(world, zone, worn).unpaidLocks());
        for (const Spot lock : unpaid) {
            ADD_FAILURE() << lock << ": the hero can come to " << world.at(lock) << " without what opens it";
        }
    }
}

// The search above takes each zone by itself, and the feather lands on a zone's first floor.
TEST_F(Road, GoesFromZoneToZoneByTheMainStairsAlone) {
    for (const Zone& zone : zones()) {
        const auto isSideStairs = [](Gid id) { return id == gid::StairsDownB || id == gid::StairsDownC; };
        EXPECT_THAT(world.find(zone.firstFloor, isSideStairs), testing::IsEmpty());
    }
}

TEST_F(Road, NeedsNoBlueKeyForAStoneAQuestOrAPassageItem) {
    const Reach reach = climb(withSwordsUpTo(gid::HolySword));
    const auto matters = [](Gid id) {
        return gid::isChest(id) || gid::isQuestItem(id) || gid::isPassageItem(id) || isTalker(id) ||
               gid::isTalkingMonster(id) || gid::isPrincess(id) || id == gid::Captor;
    };
    for (const Spot spot : world.find(matters)) {
        EXPECT_TRUE(spot.floor == kTopFloor || reach.touches(spot)) << spot << ": " << world.at(spot);
    }
}

TEST_F(Road, HoldsEachOfTheSixtyStonesInOneChest) {
    std::map<Gid, Spots> chests;
    for (const Spot chest : world.find(gid::isChest)) {
        const Gid stone = stoneIn(world, chest);
        EXPECT_TRUE(gid::isUpgradeStone(stone)) << chest << ": Event.xml has no stone as the TASKAWARD of "
                                                << world.at(chest) << " on that floor";
        chests[stone].push_back(chest);
    }
    for (Gid stone = gid::FirstSwordStone; stone <= gid::LastStone; ++stone) {
        if (!gid::isUpgradeStone(stone)) continue;
        EXPECT_THAT(chests[stone], testing::SizeIs(1)) << "the chests of stone " << stone;
    }
}

TEST_F(Road, LetsNoSwordBeOutgrownBeforeItsBarriersAreOpenAndNeedsNoLaterSwordToUpgradeIt) {
    for (int tier = 0; tier < kUpgradeLineCount; ++tier) {
        const Spots chests = chestsOf(*config().getGameRoleJianUps(tier));
        const Reach reach = climb(withSwordsUpTo(gid::StoneSword + tier));
        for (const Spot chest : chests) {
            EXPECT_TRUE(reach.touches(chest))
                << chest << ": this stone of line " << tier << " is locked away";
        }
        for (const Spot barrier : world.find(gid::FirstSwordBarrier + tier)) {
            const Reach around = climb({.opens = [&](Spot lock) { return lock != barrier; }});
            EXPECT_FALSE(std::ranges::all_of(chests, [&](Spot chest) { return around.touches(chest); }))
                << barrier << ": the barrier guards no stone of sword line " << tier;
        }
    }
}

TEST_F(Road, ComesToTheIceOnlyThroughTheFireSwordsBarrier) {
    const auto isFireBarrier = [&](Spot spot) {
        return gid::isSwordBarrier(world.at(spot)) && gid::swordForBarrier(world.at(spot)) == gid::FireSword;
    };
    const Reach around = climb({.opens = std::not_fn(isFireBarrier)});
    for (const Spot ice : world.find(gid::Ice)) {
        EXPECT_TRUE(std::ranges::any_of(world.neighbours(ice), isFireBarrier) && !around.touches(ice)) << ice;
    }
}

TEST_F(Road, PassesTheGatekeeperToComeToTheRivalsAndTheOnlyStairsAboveThem) {
    const Spots stairs = world.find(kRivalsFloor, gid::isStairsUp);
    ASSERT_EQ(stairs, world.find(kRivalsFloor, gid::StairsUpA)) << "only 378 waits for the choice";
    const Spots gatekeeper = world.find(gid::Gatekeeper90);
    ASSERT_EQ(gatekeeper.size(), 1);

    const Reach around = climb({.avoided = gatekeeper[0]});
    for (const Spots& behind : {stairs, world.find(gid::isRival)}) {
        for (const Spot spot : behind) EXPECT_FALSE(around.touches(spot)) << spot << ": " << world.at(spot);
    }
}

// His cell is empty until the first fight is won, and the hero might be behind it by then.
TEST_F(Road, DoesNotLeadOverTheCellOfTheGamblersRematch) {
    const std::size_t everything = climb({}).entered.size();
    for (const Spot gambler : world.find(gid::GamblerRematch)) {
        EXPECT_EQ(climb({.avoided = gambler}).entered.size(), everything - 1) << gambler;
    }
}

}  // namespace
