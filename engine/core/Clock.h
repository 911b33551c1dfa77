#pragma once

#include <cstdint>
#include <ctime>

// The one source of the time of day. It follows the system's clock until it is set.
namespace engine::clock {

// Since the epoch.
std::int64_t seconds();
std::int64_t microseconds();
std::tm localTime();

// Holds the clock at that second; from then on only `advance` moves it.
void set(std::int64_t epochSeconds);
void advance(double elapsedSeconds);
void followSystem();

}  // namespace engine::clock
