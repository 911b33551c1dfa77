#pragma once

#include "baker/Image.h"

namespace bake {

struct LabelledImage {
    std::string label;
    Image image;
};

// The pictures in rows, each on a chequered ground that shows its extent, above its label.
Image layOutContactSheet(const std::vector<LabelledImage>& pictures);

}  // namespace bake
