/*
 * Converts between positions, which count up from the bottom, and cells, whose rows count down
 * from the top, and picks the cell where the hero appears.
 */
#include "widgets/MapGeometry.h"

#include <algorithm>

#include "engine/core/Problems.h"
#include "state/CGameConfig.h"

namespace {

constexpr std::string_view kNoStaircase = " ";

}  // namespace

Cell tileCoordForPosition(const TileMap& map, Vec2 position) {
    const Size tile = map.tileSize();
    // The - 1 gives a cell its own bottom edge: in a map 800 high with tiles of 80, y = 720 falls
    // in row 0 and y = 719 in row 1.
    return asCell({position.x / tile.width, (map.height() - position.y - 1) / tile.height});
}

Vec2 PositionFortileCoord(const TileMap& map, Cell cell) {
    const Size tile = map.tileSize();
    const Vec2 at = asPoint(cell);
    return {at.x * tile.width, map.height() - (at.y + 1) * tile.height};
}

const engine::MapObject* RoleMapBegin(const std::vector<engine::MapObject>& objects) {
    if (objects.empty()) return nullptr;
    const std::string& letter = config().getcsDoorvalue();
    const auto match = std::ranges::find_if(objects, [&](const engine::MapObject& object) {
        return letter != kNoStaircase && object.property(config().getcsDoorvaluekey()) == letter;
    });
    // The list is not empty here, so back() exists.
    return match != objects.end() ? &*match : &objects.back();
}

Cell spawnCell(TileMap& map) {
    const engine::MapObject* spawn = RoleMapBegin(map.objectGroup("hero"));
    if (spawn == nullptr) engine::problems::report("no spawn object", map.content());
    return spawn != nullptr ? tileCoordForPosition(map, spawn->position) : Cell{};
}
