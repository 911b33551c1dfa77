/*
 * Builds a panel with two buttons, whose pictures are all looked up in the configured base folder.
 * addBackButton() makes both buttons, and CloseMenu() on the right one is the layer's single
 * action.
 */
#include "shops/CGameBuyGoldLayer.h"

#include "shops/ShopPanels.h"

namespace {

constexpr int kPriority = -131;
constexpr int kPanelTag = 810;

std::string pictureFile(const std::string& name) {
    return config().getBaseFile() + name;
}

}  // namespace

std::unique_ptr<Scene> CGameBuyGoldLayer::scene() {
    return engine::sceneOf<CGameBuyGoldLayer>();
}

CGameBuyGoldLayer::CGameBuyGoldLayer() : ModalLayer(leavingKeysAlone({.priority = kPriority})) {}

void CGameBuyGoldLayer::init() {
    Sprite& panel = addPictureFile(*this, pictureFile(config().getGameSetUpPic()), winCentre(), 0, kPanelTag);
    addBackButton(panel, config().getGameButtonYPic(), {252, 184}, [] {});
    addBackButton(panel, config().getGameButtonBPic(), {492, 184}, [this] { CloseMenu(); });
}

// The back picture becomes a child at the button's centre, so it moves with the button. It is the
// same for both buttons; only the pictures beneath it differ.
void CGameBuyGoldLayer::addBackButton(Node& panel, const SButton& pictures, Vec2 at,
                                      MenuItem::Callback callback) {
    const std::string normal = pictureFile(pictures.normal);
    const std::string pressed = pictureFile(pictures.selected);
    MenuItem& button = addButton(panel, fileButton(normal, pressed), at, std::move(callback));
    addPictureFile(button, pictureFile(config().getGameBackPic()), button.size().centre());
}
