/*
 * Keeps a button's looks as child nodes and shows one at a time, chosen anew by `showLook` when
 * the pressed or enabled state is set. The toggle gives its base an empty normal look and adds two
 * whole items, of which it shows one. It passes presses on to that one and runs its own callback,
 * not theirs.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

// The normal look must not be null, as its size is read here. `looks_` has to stay declared before
// the three look pointers, since `addLook` appends to it while they are initialised.
MenuItem::MenuItem(Callback callback, std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed,
                   std::unique_ptr<Node> disabled)
    : callback_(std::move(callback)),
      normalLook_(addLook(std::move(normal))),
      pressedLook_(addLook(std::move(pressed))),
      disabledLook_(addLook(std::move(disabled))) {
    setAnchor({0.5, 0.5});
    setSize(normalLook_->size());
    showLook();
}

Node* MenuItem::addLook(std::unique_ptr<Node> look) {
    if (!look) return nullptr;
    look->setAnchor({0.5, 0.5});
    // Each look is centred by its own size, so looks of different sizes share a corner at the
    // item's origin, not a centre.
    look->setPosition(look->size().centre());
    return looks_.emplace_back(&addChild(std::move(look)));
}

void MenuItem::showLook() {
    constexpr float kHeldScale = 1.1F;
    const Node* shown = normalLook_;
    if (pressed_ && pressedLook_ != nullptr) shown = pressedLook_;
    // Tested last, so that a disabled item shows its disabled look even while pressed.
    if (!enabled_ && disabledLook_ != nullptr) shown = disabledLook_;
    for (Node* look : looks_) look->setVisible(look == shown);
    if (pressedLook_ == nullptr) normalLook_->setScale(pressed_ ? kHeldScale : 1);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showLook();
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
    showLook();
}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_();
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (Node* look : looks_) look->setColor(color);
}

void MenuItem::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Node* look : looks_) look->setOpacity(opacity);
}

ToggleItem::ToggleItem(Callback callback, std::unique_ptr<MenuItem> first, std::unique_ptr<MenuItem> second)
    : MenuItem(std::move(callback), std::make_unique<Node>()),
      shown_(&addChild(std::move(first))),
      hidden_(&addChild(std::move(second))) {
    setSize(shown_->size());
    shown_->setPosition(size().centre());
    hidden_->setPosition(size().centre());
    hidden_->setVisible(false);
}

void ToggleItem::setPressed(bool pressed) {
    MenuItem::setPressed(pressed);
    shown_->setPressed(pressed);
}

void ToggleItem::activate() {
    if (!isEnabled()) return;
    // The swap comes before the callback, which thus finds the new item in place. A release
    // reaches just the shown item, so it must come before the swap, as Menu does it.
    std::swap(shown_, hidden_);
    shown_->setVisible(true);
    hidden_->setVisible(false);
    MenuItem::activate();
}

}  // namespace engine
