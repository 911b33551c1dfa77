#pragma once

#include "widgets/Builders.h"

// The help bubble in which both tutorials speak.
namespace guide {

inline constexpr int kZ = 100;
inline constexpr int TagBackground = 501;
inline constexpr int TagText = 1000;

// In the middle of the window, on an all but invisible backdrop that has TagBackground.
Sprite& addBubble(Node& layer);
// That many of its own heights above the middle of the window.
void placeBubble(Node& bubble, float heights);
// In place of what it said before.
void say(Node& bubble, std::string_view text, float size, VAlign vAlign);

}  // namespace guide
