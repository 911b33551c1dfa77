/*
 * Replaces the global operator new and delete with versions over malloc and free that keep a
 * count, so a caller can compare the count before and after some work.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> count = 0;

}  // namespace

std::size_t allocationCount() {
    return count;
}

// NOLINTBEGIN(cppcoreguidelines-no-malloc): this is the allocator.
void* operator new(std::size_t size) {
    // Relaxed order is enough, because no other data depends on the count.
    count.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
// NOLINTEND(cppcoreguidelines-no-malloc)
