#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

// A named rectangle of a texture. Whoever holds a frame keeps its texture alive.
struct Frame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect source;  // measured from the texture's top left
};
using FramePtr = std::shared_ptr<const Frame>;

struct Animation {
    std::vector<FramePtr> frames;
    float delay = 0;  // seconds per frame
};
using AnimationPtr = std::shared_ptr<const Animation>;

}  // namespace engine
