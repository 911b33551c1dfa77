#pragma once

#include <string>

#include "engine/scene/Layer.h"

// A message that fills the window, for a display on which the system cannot show a message box.
// It belongs to no scene: the window draws it in place of the game.
class MessagePage : public engine::ColorLayer {
public:
    // `shape` is the window's; the page keeps its proportions.
    MessagePage(engine::Size shape, const std::string& title, const std::string& text);
};
