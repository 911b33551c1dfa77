#pragma once

#include "baker/Geometry.h"

namespace bake {

inline constexpr int kLargestSheet = 2048;
// Pixels around each frame that repeat its edge.
inline constexpr int kFrameBorder = 2;

struct Packing {
    Size size;
    std::vector<Point> corners;  // of the frames proper, in the order given
};

// Lays the frames out on a sheet as small as it can find. Throws if they overflow the largest.
Packing packFrames(const std::vector<Size>& frames);

}  // namespace bake
