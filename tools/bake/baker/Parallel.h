#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

// Calls work(0) to work(count - 1) on every core, starting them in that order. `work` must not throw.
template <typename Work>
void inParallel(size_t count, const Work& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads(
        std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& thread : threads) {
        thread = std::jthread([&] {
            for (size_t i = next++; i < count; i = next++) work(i);
        });
    }
}

}  // namespace bake
