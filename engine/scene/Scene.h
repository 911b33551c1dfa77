#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of everything that is on screen at one time.
class Scene : public Node {};

// A scene whose only child is a new layer of that class.
template <std::derived_from<Node> T>
std::unique_ptr<Scene> sceneOf(int tag = kNoTag) {
    auto scene = std::make_unique<Scene>();
    scene->addChild(make<T>(), 0, tag);
    return scene;
}

}  // namespace engine
