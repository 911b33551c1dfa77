#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// A button of a Menu, anchored at its centre. Its looks are any nodes: sprites, or a label.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    // It takes the size of its normal look, which also stands in for a look that it lacks. With no
    // pressed look it grows a little while it is held.
    MenuItem(Callback callback, std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed = nullptr,
             std::unique_ptr<Node> disabled = nullptr);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isPressed() const { return pressed_; }
    virtual void setPressed(bool pressed);
    virtual void activate();

    // Both reach every look.
    void setColor(Color color) override;
    void setOpacity(int opacity) override;

    std::string content() const override { return normalLook_->content(); }

private:
    Node* addLook(std::unique_ptr<Node> look);
    void showLook();

    Callback callback_;
    std::vector<Node*> looks_;
    Node* normalLook_;
    Node* pressedLook_;
    Node* disabledLook_;
    bool enabled_ = true;
    bool pressed_ = false;
};

// A button that shows one of two items, and changes to the other before it calls back.
class ToggleItem : public MenuItem {
public:
    ToggleItem(Callback callback, std::unique_ptr<MenuItem> first, std::unique_ptr<MenuItem> second);

    void setPressed(bool pressed) override;
    void activate() override;

    std::string content() const override { return shown_->content(); }

private:
    MenuItem* shown_;
    MenuItem* hidden_;
};

}  // namespace engine
