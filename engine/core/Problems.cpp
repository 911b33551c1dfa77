/*
 * Collects problems as lines of text, in the order in which they were first reported. report()
 * fills the list, and showFirstOnce() passes its front line to the messenger at most once until
 * clear() is called. tellPlayer() bypasses the list, so its messages are repeated as often as they
 * are sent.
 */
#include "engine/core/Problems.h"

#include <algorithm>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine::problems {
namespace {

struct State {
    std::vector<std::string> lines;
    bool firstShown = false;
    std::function<void(const std::string&)> messenger;
};

}  // namespace

void report(std::string_view what, std::string_view name) {
    std::string line = std::string(what).append(": ").append(name);
    auto& lines = immortal<State>().lines;
    if (std::ranges::find(lines, line) != lines.end()) return;
    logToStandardError(line);
    lines.push_back(std::move(line));
}

// One broken file brings hundreds of problems after it.
void showFirstOnce() {
    State& state = immortal<State>();
    // The exchange must come last: it marks the message as shown, which may happen only when there
    // are both a problem and a messenger to take it.
    if (state.lines.empty() || !state.messenger || std::exchange(state.firstShown, true)) return;
    state.messenger("游戏文件缺失或已损坏，游戏可能无法正常进行，请重新安装。\n" + state.lines.front() +
                    "\nA file of the game is missing or damaged. Please install the game again.");
}

const std::vector<std::string>& all() {
    return immortal<State>().lines;
}

void clear() {
    immortal<State>().lines.clear();
    immortal<State>().firstShown = false;
}

void tellPlayer(const std::string& message) {
    logToStandardError(message);
    if (const auto& messenger = immortal<State>().messenger) messenger(message);
}

void setMessenger(std::function<void(const std::string&)> messenger) {
    immortal<State>().messenger = std::move(messenger);
}

}  // namespace engine::problems
