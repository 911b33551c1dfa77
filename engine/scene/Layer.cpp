/*
 * Ties a layer's listening to its time in the running scene. The enabled flags record what is
 * wanted; entering, or enabling while running, registers the layer with the dispatchers. Leaving
 * and destruction both take it out, because the dispatchers hold plain pointers.
 */
#include "engine/scene/Layer.h"

#include <utility>

#include "engine/app/Director.h"
#include "engine/input/Input.h"

namespace engine {

Layer::Layer() {
    setSize(winSize());
    setAnchor({0.5, 0.5});
    ignoreAnchorForPosition();
}

Layer::~Layer() {
    touchDispatcher().remove(*this);
    keyDispatcher().remove(*this);
}

void Layer::onEnter() {
    // Comes before the children enter: among equal priorities the latest to register is asked
    // first, so children get touches ahead of their parent.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) keyDispatcher().add(*this);
    Node::onEnter();
}

void Layer::onExit() {
    touchDispatcher().remove(*this);
    keyDispatcher().remove(*this);
    Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
    // The flag is stored even when the layer is not running, for `onEnter` to act on.
    if (std::exchange(touchEnabled_, enabled) == enabled || !isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        touchDispatcher().remove(*this);
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (std::exchange(keypadEnabled_, enabled) == enabled || !isRunning()) return;
    if (enabled) {
        keyDispatcher().add(*this);
    } else {
        keyDispatcher().remove(*this);
    }
}

void Layer::registerWithTouchDispatcher() {
    touchDispatcher().add(*this, 0, false);
}

void Layer::swallowTouches(int priority) {
    touchDispatcher().add(*this, priority, true);
}

ColorLayer::ColorLayer(Color color, int opacity) {
    Node::setColor(color);
    Node::setOpacity(opacity);
}

void ColorLayer::draw(Quads& quads, const Affine& toWorld) const {
    quads.push_back({nullptr, {{}, size()}, toWorld, color(), opacity()});
}

}  // namespace engine
