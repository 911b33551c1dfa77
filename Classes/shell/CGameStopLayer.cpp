/*
 * Lays the pause panel over the game with a sound switch, the way to the store, the way home and a
 * close button. Leaving the screen by any of its exits saves the state, because the save sits in
 * onExit and not in the buttons.
 */
#include "shell/CGameStopLayer.h"

#include "engine/graphics/Caches.h"
#include "shell/CGameSceneMng.h"
#include "shops/CGameBuyZimGoldLayer.h"
#include "widgets/CGameAudio.h"

namespace {

constexpr ButtonLook kStoreButton{"btn_esc_store1.png", "btn_esc_store2.png"};
constexpr ButtonLook kHomeButton{"btn_esc_home1.png", "btn_esc_home2.png"};

std::unique_ptr<MenuItem> makeSoundToggle() {
    auto on = makeButton({"btn_echoon.png", "btn_echooff.png"}, {});
    auto off = makeButton({"btn_echooff.png", "btn_echoon.png"}, {});
    // The face that matches the present setting goes first, as the toggle starts with its first
    // item. Both orders call the same handler, which reads the direction from the state.
    if (config().getGameBeginMusicOpen()) {
        return make<engine::ToggleItem>(CGameSceneMng::MenuPauseMusicSoundGameCallBack, std::move(on),
                                        std::move(off));
    }
    return make<engine::ToggleItem>(CGameSceneMng::MenuResumeMusicSoundGameCallBack, std::move(off),
                                    std::move(on));
}

}  // namespace

void CGameStopLayer::init() {
    setKeypadEnabled(true);
    engine::frameCache().addSheet("tongyongkuang.plist");
    engine::frameCache().addSheet("Home.plist");

    Sprite& panel = addPictureFile(*this, "andoridset.png", winCentre());
    addInMenu(panel, makeSoundToggle(), {374, 260}, buttonPriority());
    // On a panel 500 by 400 the buttons stand at a height of 160, home at 150 and the store at
    // 350.
    const float buttonY = 0.4F * panel.height();
    addButton(panel, kStoreButton, {0.7F * panel.width(), buttonY}, [this] { BuyMenuCallBack(); });
    addButton(panel, kHomeButton, {0.3F * panel.width(), buttonY}, CGameSceneMng::MenuGoBackCallBack);
    addCloseButton(
        panel, [this] { menuCloseCallback(); }, kCloseButtonRise);
}

void CGameStopLayer::onExit() {
    config().SaveConfig();
    ModalLayer::onExit();
}

void CGameStopLayer::keyBackClicked() {
    // The back key closes the screen only while the key is the Alert owner's; a press that belongs
    // to another owner is left alone.
    if (config().backKeyOwner == KeyOwner::Alert) menuCloseCallback();
}

void CGameStopLayer::BuyMenuCallBack() {
    playSound(SoundClick);
    // Opened as a child of this screen, so the pause stays beneath the store.
    setGameBuyZimGoldLayer(&openModal<CGameBuyZimGoldLayer>(*this, 0));
}

void CGameStopLayer::menuCloseCallback() {
    playSound(SoundClick);
    close();
}
