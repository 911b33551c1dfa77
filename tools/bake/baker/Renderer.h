#pragma once

#include "baker/Image.h"
#include "baker/SvgComposer.h"

namespace bake {

struct PlacedDrawing {
    Drawing drawing;
    Finish finish;
};

// Paints the layers, bottom first, on a clear picture.
Image render(Size size, const std::vector<PlacedDrawing>& layers);

}  // namespace bake
