/*
 * Routes touches and keys to layers. A beginning touch is offered along the sorted listeners, and
 * the layers that accept it become claimants, which alone receive its later phases. Handlers may
 * add or remove layers, so the loops walk copies and check each layer against the live list before
 * calling it.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

bool holds(const std::vector<Layer*>& layers, const Layer* layer) {
    return std::ranges::find(layers, layer) != layers.end();
}

}  // namespace

void TouchDispatcher::add(Layer& layer, int priority, bool swallows) {
    // Drops only the listing, not a claim, so a layer that changes priority during a touch still
    // receives the rest of it.
    unlist(layer);
    // The first place among equals: with priorities -1, 0, 0, a new 0 goes in at index 1.
    const auto place = std::ranges::lower_bound(listeners_, priority, {}, &Listener::priority);
    listeners_.insert(place, {&layer, priority, swallows});
}

void TouchDispatcher::setPriority(Layer& layer, int priority) {
    const auto found = std::ranges::find(listeners_, &layer, &Listener::layer);
    if (found != listeners_.end() && found->priority != priority) add(layer, priority, found->swallows);
}

void TouchDispatcher::remove(const Layer& layer) {
    unlist(layer);
    // The layer gets no cancel call for a touch it had claimed.
    std::erase(claimants_, &layer);
}

void TouchDispatcher::unlist(const Layer& layer) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.layer == &layer; });
}

bool TouchDispatcher::listens(const Layer* layer) const {
    return std::ranges::find(listeners_, layer, &Listener::layer) != listeners_.end();
}

void TouchDispatcher::dispatch(TouchPhase phase, Vec2 location) {
    // Must precede the new location, so that the old touch is cancelled where it last was.
    if (phase == TouchPhase::Began) cancel();
    location_ = location;
    const Touch touch{location};
    if (phase == TouchPhase::Began) return begin(touch);

    for (Layer* layer : std::vector(claimants_)) {
        if (!holds(claimants_, layer)) continue;
        // The claim goes before the handler runs, so a cancel from inside the handler cannot reach
        // this layer again.
        if (phase != TouchPhase::Moved) std::erase(claimants_, layer);
        if (phase == TouchPhase::Moved) layer->ccTouchMoved(touch);
        if (phase == TouchPhase::Ended) layer->ccTouchEnded(touch);
        if (phase == TouchPhase::Cancelled) layer->ccTouchCancelled(touch);
    }
}

void TouchDispatcher::begin(const Touch& touch) {
    for (const Listener& listener : std::vector(listeners_)) {
        if (!listens(listener.layer) || !listener.layer->ccTouchBegan(touch)) continue;
        // The layer may have removed itself while accepting; it then gets no claim, but can still
        // swallow the touch.
        if (listens(listener.layer)) claimants_.push_back(listener.layer);
        if (listener.swallows) return;
    }
}

void KeyDispatcher::add(Layer& layer) {
    if (!holds(listeners_, &layer)) listeners_.push_back(&layer);
}

void KeyDispatcher::remove(const Layer& layer) {
    std::erase(listeners_, &layer);
}

void KeyDispatcher::dispatch(Key key) {
    for (Layer* layer : std::vector(listeners_)) {
        if (!holds(listeners_, layer)) continue;
        if (key == Key::Back) layer->keyBackClicked();
        if (key == Key::Menu) layer->keyMenuClicked();
    }
}

TouchDispatcher& touchDispatcher() {
    return immortal<TouchDispatcher>();
}

KeyDispatcher& keyDispatcher() {
    return immortal<KeyDispatcher>();
}

}  // namespace engine
