#include "playfield/CGamePlayLayer.h"

std::unique_ptr<Scene> CGamePlayLayer::scene() {
    return engine::sceneOf<CGamePlayLayer>();
}
