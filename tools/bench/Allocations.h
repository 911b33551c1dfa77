#pragma once

#include <cstddef>

// How often operator new has been called in this process.
std::size_t allocationCount();
