/*
 * Lets the journey's player play to the ending and, whenever the count of removed cells on record
 * has changed, notes the floor, relaunches the game and compares the two builds cell by cell. A
 * floor is looked at only while the game is at rest on it, so both sides of the comparison are
 * settled states. The removed lists in the config start each check and also name the kinds of cell
 * that were covered.
 */
#include <iostream>
#include <set>

#include "Journey.h"
#include "playfield/CGamePlayLayer.h"
#include "playfield/CellRules.h"

namespace {

struct CellView {
    Gid id;
    bool drawn;

    bool operator==(const CellView&) const = default;
};
using FloorView = std::vector<CellView>;

// What a floor holds and shows, cell by cell.
FloorView viewOf(const CGamePlayLayer& floor) {
    FloorView view;
    // Goes column by column, so index i stands for column i / kFloorRows and row i % kFloorRows.
    // That is how to read the cell number in a failure message.
    for (int x = 0; x < kMapColumns; ++x) {
        for (int y = 0; y < kFloorRows; ++y)
            view.push_back({floor.gidOf({x, y}), floor.objectAt({x, y}) != nullptr});
    }
    return view;
}

const CGamePlayLayer* floorAtRest() {
    return bot::isAtRest() ? dynamic_cast<const CGamePlayLayer*>(bot::frontScreen()) : nullptr;
}

std::size_t cellsCleared() {
    std::size_t count = 0;
    for (int floor = 1; floor <= kTopFloor; ++floor)
        count += config().getGameMapStructs(floor)->removed.size();
    return count;
}

}  // namespace

// Whenever the hero has cleared a cell by touches, the game is started again, and the floor must be built
// as he left it, but for the fighters who are back.
TEST_F(Journey, EveryFloorIsBuiltAgainAsTheHeroLeftIt) {
    setOut({.attack = bot::Style::Attack::AlwaysCritical});
    std::size_t checked = 0;
    std::set<int> floors;
    std::set<Gid> kinds;
    int restarts = 0;
    while (!hasReachedEnding() && !HasFailure()) {
        player().act();
        const CGamePlayLayer* floor = floorAtRest();
        if (floor == nullptr) continue;
        const std::size_t cleared = cellsCleared();
        if (cleared == checked) continue;
        checked = cleared;
        const int number = floor->floor();
        for (const Vec2 cell : config().getGameMapStructs(number)->removed) {
            kinds.insert(player().tower().drawn(number).at(asCell(cell)));
        }
        const FloorView left = viewOf(*floor);

        game().relaunch();
        player().playUntil([] { return floorAtRest() != nullptr; });
        ASSERT_EQ(floorAtRest()->floor(), number);
        const FloorView rebuilt = viewOf(*floorAtRest());
        floors.insert(number);
        ++restarts;
        for (std::size_t i = 0; i < left.size(); ++i) {
            // A difference is excused only if the cell was empty, now holds an id that does not
            // stay cleared, and has its sprite. A fighter who is back without a sprite still
            // fails.
            const bool isBack = left[i].id == gid::None && !staysCleared(rebuilt[i].id) && rebuilt[i].drawn;
            if (!isBack) {
                EXPECT_EQ(rebuilt[i], left[i]) << "floor " << number << ", cell " << i;
            }
        }
    }
    std::cout << restarts << " restarts on " << floors.size() << " floors, after clearing cells of "
              << kinds.size() << " kinds\n";
    // The set counts a floor once however often it was restarted, so each floor needs at least one
    // check.
    EXPECT_EQ(floors.size(), kTopFloor);
}
