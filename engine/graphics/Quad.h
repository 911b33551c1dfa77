#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;

// One rectangle to draw. A frame of the game is a list of them, back to front.
struct Quad {
    Texture* texture = nullptr;  // null for plain colour
    Rect source;                 // from the texture's top left; its size is the quad's
    Affine toWorld;              // of the quad's bottom-left corner
    Color color;
    std::uint8_t opacity = kOpaque;
    bool mirrored = false;
    bool additive = false;
};
using Quads = std::vector<Quad>;

}  // namespace engine
