/*
 * Shows one picture and has a one-shot timer replace the scene with the one from BuildGameScene().
 * It handles no touch or key, so a tap does not shorten the wait.
 */
#include "shell/logoLayer.h"

#include "shell/CGameSceneMng.h"
#include "widgets/Builders.h"

std::unique_ptr<Scene> logoLayer::scene() {
    return engine::sceneOf<logoLayer>();
}

void logoLayer::init() {
    constexpr float kSeconds = 1.5F;
    addPictureFile(*this, "healthtip.jpg", winCentre());
    scheduleOnce<&logoLayer::updateend>(kSeconds);
}

// The one change of scene without a fade.
void logoLayer::updateend() {
    engine::director().replaceScene(CGameSceneMng::BuildGameScene());
}
