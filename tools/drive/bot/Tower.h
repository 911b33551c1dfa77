#pragma once

#include <array>
#include <optional>
#include <vector>

#include "state/Gid.h"
#include "state/Zones.h"
#include "widgets/Cell.h"

class CGamePlayLayer;

namespace bot {

// A cell of one floor.
struct Place {
    int floor = 0;
    Cell cell;

    bool operator==(const Place&) const = default;
};

// The logic layer of one floor, row by row.
struct Grid {
    static constexpr int kCells = kMapColumns * kFloorRows;
    static constexpr int indexOf(Cell cell) { return cell.y * kMapColumns + cell.x; }
    static constexpr Cell cellAt(int index) { return {index % kMapColumns, index / kMapColumns}; }
    static constexpr bool contains(Cell cell) {
        return cell.x >= 0 && cell.x < kMapColumns && cell.y >= 0 && cell.y < kFloorRows;
    }

    Gid at(Cell cell) const { return gids[indexOf(cell)]; }

    std::array<Gid, kCells> gids{};
};

// The maps of the floors 1 to 100, as a player knows them who has them on paper beside him.
class Tower {
public:
    Tower();

    // As it was drawn.
    const Grid& drawn(int floor) const { return floors_[floor].grid; }
    // As the hero would find it on arriving now.
    Grid rebuilt(int floor) const;
    // As it stands while he is on it.
    static Grid seen(const CGamePlayLayer& floor);

    // Where a staircase of that floor leads. Nothing for the one down to the hub.
    std::optional<Place> beyond(int floor, Gid stairs) const;
    // Where the feather sets the hero down.
    Place landing(int floor) const { return arrival(floor, floor - 1, 'a'); }

private:
    struct Entrance {
        int from;
        char letter;
        Cell cell;
    };
    struct Floor {
        Grid grid;
        std::vector<Entrance> entrances;
    };

    Place arrival(int floor, int from, char letter) const;

    std::array<Floor, kTopFloor + 1> floors_;
};

// The highest floor that the hero has seen in this round.
int highestFloor();

}  // namespace bot
