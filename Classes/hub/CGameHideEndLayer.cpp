#include "hub/CGameHideEndLayer.h"

std::unique_ptr<Scene> CGameHideEndLayer::scene() {
    return engine::sceneOf<CGameHideEndLayer>();
}
