#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What went wrong without stopping the game. Unlike the log, problems are never silent.
namespace engine::problems {

// Something that the game asked for is missing or malformed: report("missing frame", "key.png").
// Each distinct problem is printed once, on the standard error stream.
void report(std::string_view what, std::string_view name);
const std::vector<std::string>& all();
void clear();
// Hands the first problem to the host's messenger. The director calls it between frames, when nothing is
// half loaded or half drawn.
void showFirstOnce();

// A message that the player must see, such as a save that cannot be written. It is printed, and
// handed to the host's messenger if there is one.
void tellPlayer(const std::string& message);
void setMessenger(std::function<void(const std::string& message)> messenger);

}  // namespace engine::problems
