#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// Takes the touches that begin on one of its MenuItem children, and activates the item on which the
// touch ends. A hidden menu, or one under a hidden parent, takes none. Nor does a menu that appeared in
// answer to a tap, added or shown, for its first moment on screen: a quick second tap was meant for what
// lay there before, and must not choose what has just come up under the finger.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;
    static constexpr double kSettleSeconds = 0.3;

    explicit Menu(int priority = kDefaultPriority);

    int touchPriority() const { return priority_; }
    void setTouchPriority(int priority);

    void onEnter() override;
    void onExit() override;
    // How long it goes on settling after it appeared in answer to a tap; 0 once it takes touches.
    double settlingSeconds() const;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

protected:
    void registerWithTouchDispatcher() override { swallowTouches(priority_); }

private:
    struct ItemCount {
        int all = 0;
        int shown = 0;
    };

    ItemCount countItems() const;
    void settle();
    void watchForShowing();
    MenuItem* itemAt(Vec2 location) const;
    // Presses that item, or none, and returns the one that was pressed before.
    MenuItem* press(MenuItem* item);

    int priority_;
    double settledAt_ = 0;  // in the director's time run
    ItemCount items_;       // as the last frame left them
};

}  // namespace engine
