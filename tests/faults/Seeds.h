#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

// The random tests are short and the same every time, unless STARSTAIR_RUNS asks for more runs or
// STARSTAIR_SEED for others.

inline unsigned numberInEnvironment(const char* name, unsigned absent) {
    const char* value = std::getenv(name);
    return value != nullptr ? static_cast<unsigned>(std::stoul(value)) : absent;
}

inline unsigned firstSeed() {
    return numberInEnvironment("STARSTAIR_SEED", 1);
}

inline void forEachSeed(unsigned runsByDefault, const std::function<void(unsigned seed)>& run) {
    const unsigned end = firstSeed() + numberInEnvironment("STARSTAIR_RUNS", runsByDefault);
    for (unsigned seed = firstSeed(); seed < end; ++seed) {
        const std::string name = "STARSTAIR_SEED=" + std::to_string(seed);
        SCOPED_TRACE(name);
        std::cout << name << std::endl;  // a crash leaves no trace but this
        run(seed);
    }
}
