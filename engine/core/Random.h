#pragma once

#include <cstdint>

// The one source of chance.
namespace engine::random {

// The C library's srand and rand, on a state that no other library can disturb.
void seed(unsigned value);
int next();
// Seeds with the time of day in seconds.
void seedFromClock();
// next() × 2^-31.
float fraction();

// A stream of its own that `seed` does not touch; unpredictable until `fixEntropy` is called.
std::uint32_t entropy();
void fixEntropy(std::uint32_t value);

}  // namespace engine::random
