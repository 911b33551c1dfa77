#pragma once

#include <string_view>

#include "widgets/MapGeometry.h"

// The sprite of whatever stands on a floor's cell, with its shadow, its idle motion and its bubble.
struct ObjectSprite {
    Sprite* sprite = nullptr;  // null for content that has no picture of its own
    bool listed = true;        // false for what stays as long as the floor does
};

// Builds it into `holder`. A figure who still asks for help gets a bubble with `helpWords`.
ObjectSprite addObjectSprite(Node& holder, const TileMap& map, Cell cell, Gid id, int z,
                             std::string_view helpWords);
