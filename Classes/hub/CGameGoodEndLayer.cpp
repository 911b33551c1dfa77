#include "hub/CGameGoodEndLayer.h"

std::unique_ptr<Scene> CGameGoodEndLayer::scene() {
    return engine::sceneOf<CGameGoodEndLayer>();
}
