/*
 * Sets up a popup's touch and key handling as it is built, gives it a panel and buttons, and
 * passes the keys on when it closes.
 */
#include "widgets/ModalLayer.h"

ModalLayer::ModalLayer(const ModalOptions& options)
    : ColorLayer(options.veilColor, options.veilOpacity), options_(options) {
    setTouchEnabled(true);
    // A finger that is still down on what lies behind must not act there when it is lifted.
    engine::touchDispatcher().cancel();
    if (options_.keysOnOpen) config().backKeyOwner = *options_.keysOnOpen;
}

Sprite& ModalLayer::addPanel(std::string_view frame, int z, int tag) {
    return addPicture(*this, frame, winCentre(), z, tag);
}

MenuItem& ModalLayer::addButton(Node& parent, const ButtonLook& look, Vec2 at, MenuItem::Callback callback,
                                int z, int tag) {
    return addInMenu(parent, makeButton(look, std::move(callback)), at, buttonPriority(), z, tag);
}

MenuItem& ModalLayer::addCloseButton(Node& panel, MenuItem::Callback callback, float raised) {
    MenuItem& button = addButton(panel, kCloseButton, {}, std::move(callback));
    // Set only now, because it depends on the button's size: 60 by 60 on a panel of 600 by 800,
    // raised by 8, puts the centre at (570, 778).
    button.setPosition(Vec2{panel.width(), panel.height() + raised} - button.size().centre());
    return button;
}

void ModalLayer::close() {
    // Comes before the removal, which may destroy this object and its options_.
    if (options_.keysOnClose) config().backKeyOwner = *options_.keysOnClose;
    removeFromParent();
}
