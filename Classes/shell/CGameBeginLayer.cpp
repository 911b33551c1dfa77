#include "shell/CGameBeginLayer.h"

std::unique_ptr<Scene> CGameBeginLayer::scene() {
    return engine::sceneOf<CGameBeginLayer>();
}
