#pragma once

#include <vector>

#include "bot/Bot.h"
#include "playfield/MapLayer.h"

// What a player can see.

// The enabled buttons that show within `node`, back to front.
std::vector<const MenuItem*> buttonsOf(const Node& node);
// The hub or the floor, whatever is open over it; null in any other scene.
const MapLayer* runningMap();
int rowsOf(const MapLayer& map);
