/*
 * Takes the arguments in order through `word` and parses those that must be numbers, turning bad
 * input into a UsageError.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>

namespace engine {

std::string CommandLine::word() {
    if (!hasMore()) throw UsageError(words_.back() + " needs a value");
    return words_[next_++];
}

Size CommandLine::size() {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    const std::string text = word();
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) throw UsageError("a size looks like 640x960");
    // `parse` must use up its whole text, so "640x960x2" fails on the second part and "x960" on
    // the empty first.
    const int width = parse<int>(text.substr(0, cross));
    const int height = parse<int>(text.substr(cross + 1));
    // Both limits are themselves allowed.
    if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
        throw UsageError("the sides of a size go from 64 to 8192");
    }
    return {width, height};
}

}  // namespace engine
