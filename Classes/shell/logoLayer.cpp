#include "shell/logoLayer.h"

std::unique_ptr<Scene> logoLayer::scene() {
    return engine::sceneOf<logoLayer>();
}
