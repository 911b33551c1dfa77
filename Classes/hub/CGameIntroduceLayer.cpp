/*
 * Shows the story pictures one after another and hands over to the new-game callback after the
 * last. The sprite sheet is loaded on init, before the first page asks for its picture, and
 * released with its texture on exit.
 */
#include "hub/CGameIntroduceLayer.h"

#include "engine/audio/Audio.h"
#include "engine/graphics/Caches.h"
#include "shell/CGameSceneMng.h"
#include "widgets/CGameAudio.h"

namespace {

constexpr const char* kSheet = "beginstory.plist";
constexpr int kPageCount = 3;
constexpr int kPageTag = 701;

}  // namespace

std::unique_ptr<Scene> CGameIntroduceLayer::scene() {
    return engine::sceneOf<CGameIntroduceLayer>();
}

void CGameIntroduceLayer::init() {
    config().ClearMemory();
    engine::frameCache().addSheet(kSheet);
    showPage();
    engine::textureCache().logContents();
}

void CGameIntroduceLayer::onEnter() {
    engine::audio().pauseMusic();
    StoryScene::onEnter();
}

void CGameIntroduceLayer::onExit() {
    engine::textureCache().remove("beginstory.png");
    engine::frameCache().removeSheet(kSheet);
    StoryScene::onExit();
}

void CGameIntroduceLayer::ccTouchEnded(const Touch& /*touch*/) {
    playSound(SoundClick);
    // Tested before the page is raised: taps on pages 1 and 2 turn the page, the tap on 3 leaves.
    if (page_ == kPageCount) return CGameSceneMng::MenuNewGameCallBack();
    ++page_;
    showPage();
}

void CGameIntroduceLayer::showPage() {
    removeChildByTag(kPageTag);
    addPicture(*this, engine::format("beginstory_%d.png", page_), winCentre(), 0, kPageTag);
}
