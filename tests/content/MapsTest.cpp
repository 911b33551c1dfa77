// What may be laid where.
#include <algorithm>
#include <bitset>
#include <map>

#include "World.h"
#include "engine/xml/Xml.h"
#include "hub/CGameNineteenTalkLayer.h"
#include "hub/CGameTaskNotes.h"
#include "hub/Quests.h"
#include "playfield/CellRules.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Maps = ContentTest;

// Gives one entry for each spot, in the order of the spots. A figure laid twice on one floor
// therefore yields that floor twice, and a comparison with the expected floors fails on the
// duplicate.
std::vector<int> floorsOf(const Spots& spots) {
    std::vector<int> floors;
    for (const Spot spot : spots) floors.push_back(spot.floor);
    return floors;
}

// Anything else does nothing on a floor, vanishes, or stands unseen.
bool mayBeLaid(Gid id) {
    if (gid::isPrincess(id)) return id != gid::DoorKeeper;
    // Items are settled here by their number alone: those from StoneSword upwards and the Flower
    // are refused before meetingWith is asked about them.
    if (gid::isItem(id)) return id < gid::StoneSword && id != gid::Flower;
    if (id == gid::HiddenEndBoss || id == gid::UnseenFighter) return false;
    // The predicate knows an id but no spot, so it judges each id as if it stood on floor 1.
    const Meeting::Kind kind = meetingWith(id, 1).kind;
    // A kind other than WalkOn decides at once: Halt is refused and the rest may be laid. What the
    // hero merely walks on needs a place in the list below, or it would lie there without any
    // effect.
    if (kind != Meeting::WalkOn) return kind != Meeting::Halt;
    return id == gid::None || walkCodeOf(id) == walk_code::Blocked || gid::isStairs(id) || gid::isChest(id) ||
           id == gid::Bomb || id == gid::GateSwitch;
}

TEST_F(Maps, HaveTheSizeThatTheGameAssumes) {
    for (int floor = kHubFloor; floor <= kTopFloor; ++floor) {
        const TileMap& map = world.map(floor);
        // Tests further down size their tables by these constants: the bitset of an outline has
        // kMapColumns * kFloorRows cells, and the hub's walk codes are an array of kHubRows by
        // kMapColumns. A larger map would not fit into them.
        EXPECT_EQ(map.columns(), kMapColumns) << "floor " << floor;
        EXPECT_EQ(map.rows(), floor == kHubFloor ? kHubRows : kFloorRows) << "floor " << floor;
        EXPECT_TRUE(map.tileSize().width == 80 && map.tileSize().height == 80) << "floor " << floor;
    }
}

TEST_F(Maps, HoldOnlyWhatWorksOnAFloor) {
    for (const Spot spot : world.find(std::not_fn(mayBeLaid))) {
        ADD_FAILURE() << spot << ": never lay " << world.at(spot);
    }
}

TEST_F(Maps, KeepTheTopRowClearOfWhatTheTopBarWouldHide) {
    for (const Spot spot : world.find(anything)) {
        if (spot.y != 0) continue;
        const Gid id = world.at(spot);
        const bool isFigure = walkCodeOf(id) == walk_code::Person || isFighter(id) || id == gid::Merchant;
        // Columns 2 and 3 of the top row lie between the tabs. An item at x = 2 passes there and
        // one at x = 4 fails, while a person, a fighter or the merchant fails in any column of
        // that row.
        const bool isUnderATab = spot.x != 2 && spot.x != 3;
        EXPECT_FALSE(isFigure || (isUnderATab && (gid::isItem(id) || id == gid::Bomb))) << spot << ": " << id;
    }
}

TEST_F(Maps, PairEveryStaircaseWithOneOnTheNextFloorAndASpawnBesideThat) {
    for (const Spot stairs : world.find(gid::isStairs)) {
        SCOPED_TRACE(testing::Message() << "the stairs of " << stairs);
        const Gid id = world.at(stairs);
        if (stairs.floor == 1 && id == gid::StairsDownA) continue;  // to the hub
        // One step serves for the floor and for the id. Stairs up with id n on floor 5 need id n +
        // 1 on floor 6, and those in turn look for n on floor 5. Each id for stairs up must
        // therefore stay directly before that of its stairs down.
        const int step = gid::isStairsUp(id) ? 1 : -1;
        const int next = stairs.floor + step;
        // Stairs that lead off the range of floors get an empty list, so they fail on the count
        // below and no map is asked for a floor outside the range.
        const Spots partners = next >= 1 && next <= kTopFloor ? world.find(next, id + step) : Spots{};
        EXPECT_EQ(partners.size(), 1) << "need one partner " << id + step << " on floor " << next;
        // The expectation above does not end the test, so this keeps partners[0] from being read
        // in an empty list.
        if (partners.size() != 1) continue;

        // Where the hero lands after taking these stairs. Since the partner is a staircase too and
        // has its own turn in the loop, a pair is checked in both directions.
        const Spot arrival = world.beyond(stairs);
        EXPECT_THAT(world.neighbours(partners[0]), testing::Contains(arrival))
            << "no spawn beside the partner";
        EXPECT_EQ(world.at(arrival), gid::None) << "the spawn on " << arrival << " is not free";
        EXPECT_NE(arrival.y, 0) << "the spawn on " << arrival << " is under the top bar";
    }
}

// The path finder takes stairs for ground, and would cross them on the way to somewhere else.
TEST_F(Maps, SetEveryStaircaseInANiche) {
    for (const Spot stairs : world.find(gid::isStairs)) {
        // Open means anything but a wall, so a door, a monster or an item beside the stairs counts
        // as well. With no open neighbour the stairs could not be reached, and with two a path
        // could lead across them.
        const auto isOpen = [&](Spot spot) { return !isWall(world.at(spot)); };
        EXPECT_EQ(std::ranges::count_if(world.neighbours(stairs), isOpen), 1) << stairs;
    }
}

TEST_F(Maps, StartAContinuedGameAtTheMainWayInFromBelow) {
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        const Spots down = world.find(floor, gid::StairsDownA);
        // An assertion, because down[0] is read next. It ends the whole test, so the floors above
        // a failing one are not looked at in that run.
        ASSERT_EQ(down.size(), 1) << "floor " << floor << " needs one " << gid::StairsDownA;
        EXPECT_THAT(world.neighbours(down[0]), testing::Contains(world.entrance(floor)));
        // Coming from the floor itself with a blank letter stands for a continued game, in which
        // no stairs were taken.
        EXPECT_EQ(world.arrival(floor, floor, ' '), world.entrance(floor)) << "its spawn must be the last";
    }
}

TEST_F(Maps, HaveOneBubbleAndOneChestOfAKindAtMostAndNoMechanismWithoutItsOtherHalf) {
    const auto carriesBubble = [](Gid id) { return config().showsBubble(id); };
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        const Spots carriers = world.find(floor, carriesBubble);
        EXPECT_LE(carriers.size(), 1) << "two figures with a bubble: " << testing::PrintToString(carriers);
        // One chest of each kind may share a floor, but not two of the same kind: records are
        // looked up by floor and id, so two equal chests would have one record between them.
        for (const Gid chest : {gid::Chest1, gid::Chest2}) {
            EXPECT_LE(world.find(floor, chest).size(), 1) << "floor " << floor << ", chest " << chest;
        }
        // The other half has the id that follows the lever's. Just their presence is compared, not
        // their number, so one switch with three gates passes.
        for (const Gid lever : {gid::GateSwitch, gid::DesertStone, gid::IceStone}) {
            EXPECT_EQ(world.find(floor, lever).empty(), world.find(floor, lever + 1).empty())
                << "floor " << floor << ": " << lever << " and " << lever + 1 << " go together";
        }
    }
}

TEST_F(Maps, PutEveryFigureOnTheFloorWhereTheCodeExpectsIt) {
    std::map<Gid, std::vector<int>> expected{
        {gid::ShieldPrincess, {CGameTaskNotes::TaskLouCeng(quest::Scout)}},
        {gid::Gatekeeper90, {kRivalsFloor}},
        {gid::NightQueen, {kRivalsFloor}},
        {gid::SunKing, {kRivalsFloor}},
        {gid::FinalBoss, {kTopFloor}}};
    // Climbing in order keeps each list of floors ascending, which matters because the lists are
    // compared element by element. A floor without a carrier yields zero and adds nothing.
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        if (const Gid carrier = bubbleCarrierOn(floor)) expected[carrier].push_back(floor);
    }
    for (const auto& [figure, floors] : expected) {
        Spots spots = world.find(figure);
        // Princesses also stand on the top floor as onlookers, and those spots say nothing about
        // where their own scene takes place.
        if (gid::isPrincess(figure)) std::erase_if(spots, [](Spot spot) { return spot.floor == kTopFloor; });
        EXPECT_EQ(floorsOf(spots), floors) << "the floors of figure " << figure;
    }
    // Demands exactly one such sword as well as a floor no higher than 2; a second one would fail
    // even on floor 1.
    EXPECT_THAT(floorsOf(world.find(gid::SwordInStone)), ElementsAre(testing::Le(2))) << "the first sword";

    const auto sells = [](Spot spot) {
        return meetingWith(gid::Merchant, spot.floor).kind == Meeting::Quest;
    };
    EXPECT_EQ(std::ranges::count_if(world.find(gid::Merchant), sells), 1) << "101 has no stall on floor 15";
}

TEST_F(Maps, StandEachRivalOfFloor90OnTheSideWhereHerNameIsLettered) {
    // Counts the comparisons that really took place. Lines are matched by name, so a renamed rival
    // would skip them all, and without the count at the end the test would pass having checked
    // nothing.
    int lines = 0;
    for (const Record& tell : eventXml().child("CHOICEINTHELIFE").all("TELL")) {
        for (const Gid rival : {gid::NightQueen, gid::SunKing}) {
            if (tell.attribute("NAME") != monsterXml().child("Monster").npc(rival).text("NAME")) continue;
            const Spot spot = world.find(kRivalsFloor, rival).at(0);
            // The division rounds down, so with an odd number of columns the middle one belongs to
            // the right side.
            EXPECT_EQ(spot.x >= kMapColumns / 2, CGameNineteenTalkLayer::speaksFromTheRight(tell.id()))
                << "line " << tell.id() << " of figure " << rival;
            ++lines;
        }
    }
    EXPECT_GE(lines, 10);
}

TEST_F(Maps, UseEveryMechanicAndEveryMonster) {
    const auto mayBeLeftOut = [](Gid id) {
        // Decor, and what only comes of another thing.
        return isWall(id) || id == gid::FreedPrincess3 || id == gid::FreedPrincess7 ||
               id == gid::EmptyStone || id == gid::BloomingFlower || id == gid::PickedFlower ||
               id == gid::MeltedIce || gid::isQuestItem(id);
    };
    std::set<Gid> laid;
    for (const Spot spot : world.find(anything)) laid.insert(world.at(spot));
    // The reverse of HoldOnlyWhatWorksOnAFloor: what may be laid must also lie somewhere. A new id
    // below gid::Count that mayBeLaid accepts fails here until a map uses it or mayBeLeftOut names
    // it.
    for (Gid id = 1; id < gid::Count; ++id) {
        EXPECT_TRUE(!mayBeLaid(id) || mayBeLeftOut(id) || laid.contains(id)) << "no floor has " << id;
    }
}

TEST_F(Maps, UseNoLayoutTwiceMirroredOrNot) {
    constexpr std::size_t kFewestDifferentCells = 10;
    using Outline = std::bitset<std::size_t{kMapColumns} * kFloorRows>;
    // Marks walls and passages in a grid of bits, row by row. Monsters and items are left out, so
    // the same walls with other monsters still count as the same layout. A flip turns column 0
    // into column kMapColumns - 1, and rows likewise.
    const auto outline = [&](int floor, bool flipX, bool flipY) {
        Outline cells;
        for (const Spot spot : world.find(floor, [](Gid id) { return isWall(id) || gid::isPassage(id); })) {
            const int x = flipX ? kMapColumns - 1 - spot.x : spot.x;
            cells.set((flipY ? kFloorRows - 1 - spot.y : spot.y) * kMapColumns + x);
        }
        return cells;
    };
    std::vector<std::pair<int, Outline>> earlier;
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        // The floor's own outline needs no flipping, because the earlier floors are stored in all
        // four positions and flipping both sides of a comparison would not change the number of
        // differing cells.
        const Outline own = outline(floor, false, false);
        for (const auto& [other, cells] : earlier) {
            EXPECT_GE((own ^ cells).count(), kFewestDifferentCells) << "floors " << other << " and " << floor;
        }
        // Stored after the comparison, so that a floor is never measured against itself. Flipping
        // both ways at once gives the layout turned by 180 degrees.
        for (const bool flipX : {false, true}) {
            for (const bool flipY : {false, true}) earlier.emplace_back(floor, outline(floor, flipX, flipY));
        }
    }
}

// The next designer reads in Tiled what a floor is for. The game itself never reads it.
TEST_F(Maps, StateTheIdeaThatTheyAreBuiltAround) {
    for (int floor = kHubFloor; floor <= kTopFloor; ++floor) {
        TiXmlDocument document;
        ASSERT_TRUE(engine::loadXml(config().getGameMapStructs(floor)->tmx, document)) << "floor " << floor;
        // Stays empty when the property is missing as well as when its value is blank, so both
        // cases fail.
        std::string_view idea;
        for (const auto* properties : engine::childElements(document.RootElement(), "properties")) {
            for (const auto* property : engine::childElements(properties, "property")) {
                if (engine::attributeOf(*property, "name") == "idea")
                    idea = engine::attributeOf(*property, "value");
            }
        }
        EXPECT_FALSE(idea.empty()) << "floor " << floor << " has no property idea";
    }
}

// Only the floor layer shows these. A tile that lies under two kinds of cell misleads on the rarer one.
TEST_F(Maps, ShowWallsStairsAndPassagesWithTilesThatMeanNothingElse) {
    const auto kindOf = [](Gid id) -> std::string {
        if (gid::isStairs(id)) return gid::isStairsUp(id) ? "stairs up" : "stairs down";
        // Each passage id, and the well, is a kind of its own, so two sorts of door may not share
        // a ground tile either.
        if (gid::isPassage(id) || id == gid::Well) return std::to_string(id);
        return isWall(id) ? "wall" : "open ground";
    };
    // A numbered tile in the logic layer is a picture itself, and may stand on anything.
    std::map<Gid, std::map<std::string, Spots>> uses;
    for (const Spot spot : world.find(std::not_fn(gid::isNumberedTile))) {
        uses[world.groundAt(spot)][kindOf(world.at(spot))].push_back(spot);
    }
    for (const auto& [tile, kinds] : uses) {
        // The commonest kind on a tile is taken as its meaning. With 40 walls and 2 cells of open
        // ground on one tile, the wall wins and the first open cell is reported. On a tie the kind
        // that sorts first wins.
        const auto usual = std::ranges::max_element(kinds, {}, [](auto& kind) { return kind.second.size(); });
        for (const auto& [kind, spots] : kinds) {
            EXPECT_EQ(kind, usual->first) << spots.front() << " lies on tile " << tile;
        }
    }
}

TEST_F(Maps, GiveTheHubAPlaceForEveryPrincessAndAWayOutPastThem) {
    for (const Spot spot : world.find(kHubFloor, anything)) {
        EXPECT_TRUE(spot.y > 1 || world.at(spot) == gid::Wall) << spot << " lies under the top bar";
        const Gid id = world.at(spot);
        EXPECT_TRUE(id <= gid::CollectorPrincess || id == gid::Wall || id == gid::HubExit)
            << spot << ": " << id;
    }
    for (Gid princess = gid::FirstPrincess; princess <= gid::CollectorPrincess; ++princess) {
        EXPECT_EQ(world.find(kHubFloor, princess).size(), 1) << "the hub's cells for princess " << princess;
    }
    const Spot exit{kHubFloor, 3, 2};
    ASSERT_THAT(world.find(kHubFloor, gid::HubExit), ElementsAre(exit));

    for (const auto& [from, letter] : {std::pair{kHubFloor, 'a'}, {kHubFloor, 'z'}, {1, 'a'}}) {
        const Spot spawn = world.arrival(kHubFloor, from, letter);
        const auto* object = RoleMapBegin(world.map(kHubFloor).objectGroup("hero"));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->property(floorName(from)), std::string{letter})
            << "no spawn for " << floorName(from);

        // Models the hub at its fullest: whatever is laid there blocks, the princesses included,
        // except the exit. Empty cells keep their zero, so a path has to run over those alone.
        int codes[kHubRows][kMapColumns]{};
        for (const Spot spot : world.find(kHubFloor, [](Gid id) { return id != gid::None; })) {
            codes[spot.y][spot.x] = spot == exit ? walk_code::Free : walk_code::Blocked;
        }
        EXPECT_EQ(world.at(spawn), gid::None) << spawn;
        EXPECT_THAT(findPath(codes, spawn.cell(), exit.cell()), testing::Not(IsEmpty())) << "from " << spawn;
    }
}

}  // namespace
