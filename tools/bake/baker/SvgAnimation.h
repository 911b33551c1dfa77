#pragma once

#include "baker/SvgLibrary.h"

namespace bake {

bool isAnimation(const SvgNode& node);

// Gives an element's attributes the value that one of its <animate> or <animateTransform>
// children has at `time`, a fraction of its cycle.
void pose(TextMap& attributes, const SvgNode& animation, double time);

}  // namespace bake
