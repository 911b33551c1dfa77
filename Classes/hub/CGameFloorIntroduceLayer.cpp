#include "hub/CGameFloorIntroduceLayer.h"

std::unique_ptr<Scene> CGameFloorIntroduceLayer::scene() {
    return engine::sceneOf<CGameFloorIntroduceLayer>();
}
