// The upgrade page for the shield alone, which leads on to the page for both.
#include "shell/NoticePanel.h"
#include "shops/CGameShopLayer.h"
#include "shops/ShopPanels.h"
#include "widgets/CGameAudio.h"

namespace {

// Called once for each of the button's two looks, because each sprite is handed over to the item
// and cannot be shared.
std::unique_ptr<Sprite> mirroredArrow() {
    auto arrow = Sprite::fromFrame("button_next.png");
    arrow->setMirrored(true);
    return arrow;
}

}  // namespace

// Opens the shield's page; the arrow there leads back through menuturndunup.
void CGameShopLayer::menuturnjianup() {
    playSound(SoundClick);
    menuUpgradeEquipmentDunCallback();
}

void CGameShopLayer::menuUpgradeEquipmentDunCallback() {
    Sprite& page = replaceUpgradePage("img_popbg_dun.png");
    addStones(page, Gear::Shield, 0);
    addButton(page, kYesButton, {page.width() / 2, 68}, [this] { TypeUp(Gear::Shield); });
    MenuItem& back = addButton(page, kBackButton, {}, [this] { menuCloseCallback(); });
    // The place depends on the button's own width, which is known only once it is built, hence the
    // empty position above.
    back.setPosition({page.width() - back.width() / 2, page.height()});
    addInMenu(page, make<MenuItem>([this] { menuturndunup(); }, mirroredArrow(), mirroredArrow()), {78, 306},
              buttonPriority());
}

void CGameShopLayer::menuturndunup() {
    playSound(SoundClick);
    menuUpgradeEquipmentCallback();
}
