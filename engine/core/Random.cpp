#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"

namespace engine::random {
namespace {

struct Generators {
    Generators() { initstate_r(1, reinterpret_cast<char*>(table.data()), sizeof table, &seeded); }

    std::array<std::int32_t, 32> table{};  // the size that rand uses, so the sequences are the same
    random_data seeded{};
    std::mt19937 entropy{std::random_device{}()};
};

}  // namespace

void seed(unsigned value) {
    srandom_r(value, &immortal<Generators>().seeded);
}

void seedFromClock() {
    seed(static_cast<unsigned>(clock::seconds()));
}

int next() {
    std::int32_t value = 0;
    random_r(&immortal<Generators>().seeded, &value);
    return value;
}

float fraction() {
    // The largest draws round up to 1 in single precision.
    return std::min(static_cast<float>(next()) * 0x1p-31F, std::nextafter(1.0F, 0.0F));
}

std::uint32_t entropy() {
    return static_cast<std::uint32_t>(immortal<Generators>().entropy());
}

void fixEntropy(std::uint32_t value) {
    immortal<Generators>().entropy.seed(value);
}

}  // namespace engine::random
