#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// The arguments make no sense; a program answers with its usage text.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Hands out a program's arguments one by one. A missing or malformed value is a UsageError.
class CommandLine {
public:
    CommandLine(int argc, const char* const* argv) : words_(argv + 1, argv + argc) {}

    bool hasMore() const { return next_ < words_.size(); }
    std::string word();
    // "WIDTHxHEIGHT", in pixels.
    Size size();
    template <std::integral T>
    T number() {
        return parse<T>(word());
    }

private:
    template <class T>
    static T parse(const std::string& text) {
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || *end != '\0') throw UsageError("'" + text + "' is not a usable number");
        return value;
    }

    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace engine
