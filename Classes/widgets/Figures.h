#pragma once

#include <string_view>

#include "widgets/MapGeometry.h"

// How people, monsters and things stand on the maps of the hub, the floors and the endings.

namespace map_tag {
enum Tag : int {
    TagBackground = 501,
    TagTargetMarker = 504,
    TagMapObject = 951,
    TagMapFighter = 952,
    TagMapDecor = 953,
    TagHero = 10000,
    TagTalkBubble = 77585,  // a figure that may carry a bubble, and the bubble itself
};
}

// By its bottom-left corner on the cell's, or by the middle of its bottom edge on the cell's.
enum class Placement { Corner, Centre };
void placeOnCell(Node& node, const TileMap& map, Cell cell, Placement placement);

// Adds the GID's picture. Princesses 1 and 6 are drawn from the cell's corner, all others centred.
Sprite& addFigure(Node& holder, const TileMap& map, Cell cell, Gid id, int z, int tag);
// The GID's own loop, or breathing if it has none.
void startIdleMotion(Sprite& figure, Gid id);
// One round of that motion.
engine::ActionPtr idleRound(Gid id);
// Stretches a little upwards and back, for ever.
engine::ActionPtr breathing();

// The picture that stands still behind a floating figure; empty for any other.
std::string_view backingPicture(Gid id);

// The shadow is a child that is drawn behind its figure or item.
void AddShadow(Node& figure);
void AddShadowwupin(Node& item);

// A bubble with a few words that comes and goes; `at` is its centre.
Sprite& addTalkBubble(Node& parent, std::string_view words, Vec2 at, int tag = kNoTag);

// The sprite frame that the hero is first shown with.
std::string_view heroPicture();
