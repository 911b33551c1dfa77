#include "engine/core/Problems.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine::problems {
namespace {

struct State {
    std::vector<std::string> lines;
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

const std::vector<std::string>& all() {
    return immortal<State>().lines;
}

void clear() {
    immortal<State>().lines.clear();
}

void tellPlayer(const std::string& message) {
    logToStandardError(message);
    if (const auto& messenger = immortal<State>().messenger) messenger(message);
}

void setMessenger(std::function<void(const std::string&)> messenger) {
    immortal<State>().messenger = std::move(messenger);
}

}  // namespace engine::problems
