#pragma once

#include "engine/map/TileMap.h"
#include "state/Gid.h"
#include "widgets/Cell.h"
#include "widgets/Ui.h"

using engine::TileLayer;
using engine::TileMap;

// Positions are measured from the map's bottom-left corner.

// Truncates towards zero, so a position just above or left of the map counts for its edge.
Cell tileCoordForPosition(const TileMap& map, Vec2 position);
// The cell's bottom-left corner.
Vec2 PositionFortileCoord(const TileMap& map, Cell cell);
// From a cell's corner to the middle of its bottom edge.
constexpr Vec2 setCoordinate(Vec2 corner) {
    return corner + Vec2{40, 0};
}

// The spawn object of the staircase that the hero came by, else the last one; null if there is none.
const engine::MapObject* RoleMapBegin(const std::vector<engine::MapObject>& objects);
// The cell of that object in the map's group "hero".
Cell spawnCell(TileMap& map);

inline Gid gidAt(const TileLayer& layer, Cell cell) {
    return layer.gidAt(cell.x, cell.y);
}

// Calls visit(cell, gid) column by column, each from the top.
void forEachCell(const TileLayer& layer, auto&& visit) {
    for (int x = 0; x < layer.columns(); ++x) {
        for (int y = 0; y < layer.rows(); ++y) visit(Cell{x, y}, layer.gidAt(x, y));
    }
}

// Calls visit(cell) for the cells that hold `wanted`, in the same order.
void forEachCellOf(const TileLayer& layer, Gid wanted, auto&& visit) {
    forEachCell(layer, [&](Cell cell, Gid id) {
        if (id == wanted) visit(cell);
    });
}
