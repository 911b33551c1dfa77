#include "hub/CGameIntroduceLayer.h"

std::unique_ptr<Scene> CGameIntroduceLayer::scene() {
    return engine::sceneOf<CGameIntroduceLayer>();
}
