#pragma once

#include <functional>
#include <string>

// Shows a message to the player and returns once it has been read.
using ShowMessage = std::function<void(const std::string& title, const std::string& text)>;

// Answers the engine's look-up as a desktop can: the version, its code, the channel and the privacy
// statement. Every other method is missing, so there are no ads, web pages or play-time limits.
void installDesktopMethods(ShowMessage showMessage);
