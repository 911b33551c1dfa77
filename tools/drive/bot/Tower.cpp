/*
 * Answers what stands on a floor and where its staircases come out. The constructor reads every
 * map once; after that the drawn grids stay as they are, and rebuilt() lays the hero's changes
 * over a copy, so its result holds only until the game state moves on. seen() reads the live layer
 * instead. beyond() and landing() both look up their cell through arrival().
 */
#include "bot/Tower.h"

#include <algorithm>

#include "harness/Driver.h"
#include "playfield/CGamePlayLayer.h"
#include "playfield/CellRules.h"
#include "state/CGameConfig.h"
#include "widgets/MapGeometry.h"

namespace bot {

Tower::Tower() {
    for (int number = 1; number <= kTopFloor; ++number) {
        Floor& floor = floors_[number];
        TileMap map(floorName(number) + ".tmx");
        forEachCell(map.layer("logic"),
                    [&](Cell cell, Gid id) { floor.grid.gids[Grid::indexOf(cell)] = id; });
        for (const engine::MapObject& spawn : map.objectGroup("hero")) {
            // The spawn point has a property named after the floor the hero comes from, with the
            // staircase's letter as its value. One point may serve both neighbours.
            for (const int from : {number - 1, number + 1}) {
                const std::string_view letter = spawn.property(floorName(from));
                if (letter.empty()) continue;
                floor.entrances.push_back({from, letter.front(), tileCoordForPosition(map, spawn.position)});
            }
        }
    }
}

Grid Tower::rebuilt(int floor) const {
    Grid grid = drawn(floor);
    for (const Vec2 removed : config().getGameMapStructs(floor)->removed) {
        Gid& id = grid.gids[Grid::indexOf(asCell(removed))];
        // A removed cell is not simply emptied: replayedAs() decides what stands there on a
        // return.
        id = replayedAs(id);
    }
    if (!config().getGameMonsterDUBO()) std::ranges::replace(grid.gids, gid::GamblerRematch, gid::None);
    return grid;
}

Grid Tower::seen(const CGamePlayLayer& floor) {
    Grid grid;
    for (int i = 0; i < Grid::kCells; ++i) grid.gids[i] = floor.gidOf(Grid::cellAt(i));
    return grid;
}

std::optional<Place> Tower::beyond(int floor, Gid stairs) const {
    const int next = gid::isStairsUp(stairs) ? floor + 1 : floor - 1;
    // The hub has no entrances here, so arrival() would throw for it.
    if (next == kHubFloor) return std::nullopt;
    return arrival(next, floor, gid::stairsLetter(stairs));
}

Place Tower::arrival(int floor, int from, char letter) const {
    for (const Entrance& entrance : floors_.at(floor).entrances) {
        if (entrance.from == from && entrance.letter == letter) return {floor, entrance.cell};
    }
    throw DriveError(
        engine::format("floor %d has no way in from floor %d by stairs %c", floor, from, letter));
}

int highestFloor() {
    // Counting down from the top, the first visited floor decides, whatever lies unvisited below
    // it. Without any, the result is kHubFloor.
    int floor = kTopFloor;
    while (floor > kHubFloor && !config().getGameMapStructs(floor)->visited) --floor;
    return floor;
}

}  // namespace bot
