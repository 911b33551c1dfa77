#include "hub/CGameHomeLayer.h"

std::unique_ptr<Scene> CGameHomeLayer::scene() {
    return engine::sceneOf<CGameHomeLayer>();
}
