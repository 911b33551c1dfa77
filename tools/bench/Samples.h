/*
 * Times pieces of work with a steady clock and reads percentiles from the sorted times.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

double millisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The times that one piece of work took, in milliseconds.
class Samples {
public:
    void time(auto&& work) { times_.push_back(millisecondsOf(work)); }

    double median() { return percentile(50); }
    double p99() { return percentile(99); }

private:
    double percentile(std::size_t percent) {
        if (times_.empty()) throw std::logic_error("nothing was timed");
        std::ranges::sort(times_);
        // Integer division picks the place: of 5 times the median is at 5 * 50 / 100 = 2, the
        // third, and of 2000 the p99 is at 1980. A percent below 100 keeps it in range.
        return times_[times_.size() * percent / 100];
    }

    std::vector<double> times_;
};
