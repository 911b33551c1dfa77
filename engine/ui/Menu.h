#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// Takes the touches that begin on one of its MenuItem children, and activates the item on which the
// touch ends. A hidden menu, or one under a hidden parent, takes none.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    explicit Menu(int priority = kDefaultPriority);

    int touchPriority() const { return priority_; }
    void setTouchPriority(int priority);

    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

protected:
    void registerWithTouchDispatcher() override { swallowTouches(priority_); }

private:
    MenuItem* itemAt(Vec2 location) const;
    // Presses that item, or none, and returns the one that was pressed before.
    MenuItem* press(MenuItem* item);

    int priority_;
};

}  // namespace engine
