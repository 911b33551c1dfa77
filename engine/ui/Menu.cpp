/*
 * Leads a touch to the item under it, and refuses new touches for a moment after items came up in
 * answer to a tap. The press follows the finger from item to item, and the end of the touch
 * activates the one still pressed. Which item that is stands in the items themselves, and the menu
 * changes it through `press`. Apart from this, `watchForShowing` compares the item counts with the
 * previous ones to notice when settling must start.
 */
#include "engine/ui/Menu.h"

#include "engine/actions/Action.h"
#include "engine/app/Director.h"
#include "engine/input/Input.h"

namespace engine {

Menu::Menu(int priority) : priority_(priority) {
    setTouchEnabled(true);
}

void Menu::setTouchPriority(int priority) {
    priority_ = priority;
    touchDispatcher().setPriority(*this, priority);
}

void Menu::onEnter() {
    Layer::onEnter();
    items_ = countItems();
    if (director().answersTap()) settle();
    schedule<&Menu::watchForShowing>();
}

Menu::ItemCount Menu::countItems() const {
    ItemCount count;
    // Under a hidden menu no item counts as shown, so showing the whole menu raises the count just
    // as showing one item does.
    const bool shown = isShown();
    for (const auto& child : children()) {
        if (dynamic_cast<const MenuItem*>(child.get()) == nullptr) continue;
        ++count.all;
        if (shown && child->isVisible()) ++count.shown;
    }
    return count;
}

void Menu::settle() {
    settledAt_ = director().secondsRun() + kSettleSeconds;
}

// Items that were hidden come up when they are shown; those added after the menu entered were part of
// its coming. What shows them in the frame after a tap may run after this look, so it counts a frame late.
void Menu::watchForShowing() {
    const ItemCount now = countItems();
    const bool answered = director().answersTap() || director().answeredTapInLastFrame();
    if (now.all == items_.all && now.shown > items_.shown && answered) settle();
    items_ = now;
}

double Menu::settlingSeconds() const {
    const double left = settledAt_ - director().secondsRun();
    // The tolerance keeps a tiny remainder from rounding from holding off touches any longer.
    return left > kTimeTolerance ? left : 0;
}

void Menu::onExit() {
    // Without this, an item held while the menu leaves would still be pressed when it enters
    // again.
    press(nullptr);
    Layer::onExit();
}

bool Menu::ccTouchBegan(const Touch& touch) {
    if (settlingSeconds() > 0) return false;
    MenuItem* item = itemAt(touch.location);
    press(item);
    return item != nullptr;
}

void Menu::ccTouchMoved(const Touch& touch) {
    press(itemAt(touch.location));
}

void Menu::ccTouchEnded(const Touch&) {
    // The item is released before it is activated, so the menu touches none of its items after a
    // callback that may change them. It may also have been hidden since it was pressed, hence the
    // second look.
    if (MenuItem* item = press(nullptr); item != nullptr && item->isShown()) item->activate();
}

void Menu::ccTouchCancelled(const Touch&) {
    press(nullptr);
}

MenuItem* Menu::itemAt(Vec2 location) const {
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item == nullptr || !item->isShown() || !item->isEnabled()) continue;
        // Where items overlap, the first in child order wins.
        if (Rect{{}, item->size()}.contains(item->worldToLocal(location))) return item;
    }
    return nullptr;
}

MenuItem* Menu::press(MenuItem* item) {
    MenuItem* before = nullptr;
    for (const auto& child : children()) {
        auto* each = dynamic_cast<MenuItem*>(child.get());
        if (each == nullptr) continue;
        if (each->isPressed()) before = each;
        if (each->isPressed() != (each == item)) each->setPressed(each == item);
    }
    return before;
}

}  // namespace engine
