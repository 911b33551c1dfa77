/*
 * Lays out the coin screen and keeps its purse figure current. init() builds the panel once and
 * schedules MenuPriority(), which refreshes the figure every frame, so no purchase or reward has
 * to notify this layer. The free-coin button opens worktofree on top of it.
 */
#include "shops/CGameBuyZimGoldLayer.h"

#include "platform/Vorlix_android.h"
#include "shops/ShopPanels.h"
#include "shops/worktofree.h"
#include "widgets/CGameAudio.h"
#include "widgets/GoldNumber.h"

namespace {

constexpr int kPanelTag = 810;
constexpr int kPopupZ = 200;

}  // namespace

CGameBuyZimGoldLayer::CGameBuyZimGoldLayer()
    : ModalLayer(leavingKeysAlone({.priority = touch_priority::CoinScreen})) {}

void CGameBuyZimGoldLayer::init() {
    addSharedSheets();
    Sprite& panel = addPanel("img_bg_shop.png", 0, kPanelTag);
    addPictureFile(panel, "img_text_shop2.png", {104, 556});
    addPicture(panel, "img_text_shop3.png", {240, 232});
    MenuItem& freeCoins = addButton(panel, stillButton("menu_btn_tastcoin.png"), {panel.width() / 2, 92},
                                    [this] { menuFreeGoldCallBack(); });
    // The host is asked once, while the screen is built; if its answer changes later, the button
    // follows only when the screen is built again.
    freeCoins.setVisible(Vorlix_android::c2d_freeCoin());
    addButton(panel, kCoinButton, {460, 836}, [] {});
    gold_ = &GoldNumber::addTo(panel, {424, 818}, 2, kGoldTag);
    addCloseButton(
        panel, [this] { CloseMenu(); }, kCloseButtonRise);
    schedule<&CGameBuyZimGoldLayer::MenuPriority>();
}

void CGameBuyZimGoldLayer::MenuPriority() {
    gold_->refresh();
}

void CGameBuyZimGoldLayer::menuFreeGoldCallBack() {
    openModal<worktofree>(*this, kPopupZ);
    playSound(SoundClick);
}

void CGameBuyZimGoldLayer::CloseMenu() {
    playSound(SoundCloseBag);
    close();
}
