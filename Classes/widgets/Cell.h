#pragma once

#include "engine/core/Geometry.h"

// A cell of a map: x is the column from the left, y the row from the top.
struct POINTMAP {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const POINTMAP&) const = default;
};
using Cell = POINTMAP;

// The game state keeps cells as points.
constexpr engine::Vec2 asPoint(Cell cell) {
    return {cell.x, cell.y};
}
constexpr Cell asCell(engine::Vec2 point) {
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

// The last tapped cell while no tap is pending.
inline constexpr engine::Vec2 kNoTouchPoint{-1, -1};
