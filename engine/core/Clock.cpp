/*
 * Every reading goes through microseconds(), which returns the held time if there is one and asks
 * the system clock otherwise, so seconds() and localTime() obey a held clock too.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace engine::clock {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;

std::optional<std::int64_t> heldMicros;

}  // namespace

std::int64_t microseconds() {
    if (heldMicros) return *heldMicros;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

std::int64_t seconds() {
    return microseconds() / kMicrosPerSecond;
}

std::tm localTime() {
    const std::time_t now = seconds();
    std::tm fields{};
    localtime_r(&now, &fields);
    return fields;
}

void set(std::int64_t epochSeconds) {
    heldMicros = epochSeconds * kMicrosPerSecond;
}

void advance(double elapsedSeconds) {
    // Does nothing while the clock follows the system. Each step is rounded to whole microseconds:
    // 0.0166667 adds 16667.
    if (heldMicros) *heldMicros += std::llround(elapsedSeconds * kMicrosPerSecond);
}

void followSystem() {
    heldMicros.reset();
}

}  // namespace engine::clock
