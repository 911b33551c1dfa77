#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Touch {
    Vec2 location;  // in the window's design units
};

// A node of the window's size that can take touches and the hardware keys. Its position is that of
// its bottom-left corner, whatever its anchor.
class Layer : public Node {
public:
    Layer();
    ~Layer() override;

    void onEnter() override;
    // Also ends the layer's listening for touches and keys.
    void onExit() override;

    // Returning true claims the touch: the rest of it comes to this layer.
    virtual bool ccTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void ccTouchMoved(const Touch& /*touch*/) {}
    virtual void ccTouchEnded(const Touch& /*touch*/) {}
    virtual void ccTouchCancelled(const Touch& /*touch*/) {}
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

    // While enabled, the layer calls `registerWithTouchDispatcher` on entering, ahead of its children.
    void setTouchEnabled(bool enabled);
    void setKeypadEnabled(bool enabled);

protected:
    // Listens at priority 0 and swallows nothing, unless overridden.
    virtual void registerWithTouchDispatcher();
    // From now until the layer leaves, a touch that it claims goes to nobody behind it.
    void swallowTouches(int priority);

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    ColorLayer(Color color, int opacity);

protected:
    void draw(Quads& quads, const Affine& toWorld) const override;
};

}  // namespace engine
