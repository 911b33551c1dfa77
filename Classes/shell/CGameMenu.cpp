/*
 * Tells a tap from a scroll by remembering whether the touch has moved since it began.
 */
#include "shell/CGameMenu.h"

namespace {

constexpr int kTouchPriority = -132;

}  // namespace

CGameMenu::CGameMenu() : Menu(kTouchPriority) {}

std::unique_ptr<CGameMenu> CGameMenu::createWithArray(std::vector<std::unique_ptr<MenuItem>> items) {
    auto menu = make<CGameMenu>();
    for (auto& item : items) menu->addChild(std::move(item));
    return menu;
}

void CGameMenu::registerWithTouchDispatcher() {
    // The last argument leaves the touch unswallowed, so what scrolls beneath the menu can follow
    // it too.
    engine::touchDispatcher().add(*this, touchPriority(), false);
}

bool CGameMenu::ccTouchBegan(const Touch& touch) {
    if (!area_.contains(touch.location)) return false;
    moved_ = false;
    return Menu::ccTouchBegan(touch);
}

void CGameMenu::ccTouchMoved(const Touch& touch) {
    moved_ = true;
    Menu::ccTouchMoved(touch);
}

void CGameMenu::ccTouchEnded(const Touch& touch) {
    // One move event is enough, however short, and moving back doesn't undo it; cancelling
    // releases the item without calling it.
    if (moved_) {
        Menu::ccTouchCancelled(touch);
    } else {
        Menu::ccTouchEnded(touch);
    }
}
