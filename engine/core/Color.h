#pragma once

#include <cstdint>

namespace engine {

// White, which leaves a picture untinted, unless it is given other channels.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;

}  // namespace engine
