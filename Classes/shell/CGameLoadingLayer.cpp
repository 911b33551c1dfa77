/*
 * Shows the picture that the state names, adds the shared sheets at once, and leaves the switch to
 * the title to a one-off timer, so the sheets are in before the title is built.
 */
#include "shell/CGameLoadingLayer.h"

#include "shell/CGameSceneMng.h"
#include "state/CGameConfig.h"
#include "widgets/Builders.h"
#include "widgets/SharedSheets.h"

std::unique_ptr<Scene> CGameLoadingLayer::scene() {
    return engine::sceneOf<CGameLoadingLayer>();
}

void CGameLoadingLayer::init() {
    constexpr float kSeconds = 2;
    addPictureFile(*this, config().getBaseFile() + config().getGameLoadingPic(), winCentre());
    addSharedSheets();
    engine::log("load plist file ok!");
    scheduleOnce<&CGameSceneMng::GameLoadingCallBack>(kSeconds);
}

void CGameLoadingLayer::onExit() {
    engine::textureCache().remove("GameLoading.png");
    Layer::onExit();
}
