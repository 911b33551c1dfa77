#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back, Menu };

// Offers each touch to the listening layers: the lowest priority number first, and among equals the
// one that registered last. Layers may come and go while a touch is being delivered.
class TouchDispatcher {
public:
    // Replaces an earlier registration of the layer.
    void add(Layer& layer, int priority, bool swallows);
    // A new priority counts as registering anew; the same one changes nothing.
    void setPriority(Layer& layer, int priority);
    void remove(const Layer& layer);
    void dispatch(TouchPhase phase, Vec2 location);
    // Ends the touch in progress, if there is one.
    void cancel() { dispatch(TouchPhase::Cancelled, location_); }

private:
    struct Listener {
        Layer* layer;
        int priority;
        bool swallows;
    };

    void begin(const Touch& touch);
    void unlist(const Layer& layer);
    bool listens(const Layer* layer) const;

    std::vector<Listener> listeners_;
    std::vector<Layer*> claimants_;
    Vec2 location_;
};

// Gives each key to every listening layer, in the order they registered.
class KeyDispatcher {
public:
    void add(Layer& layer);
    void remove(const Layer& layer);
    void dispatch(Key key);

private:
    std::vector<Layer*> listeners_;
};

TouchDispatcher& touchDispatcher();
KeyDispatcher& keyDispatcher();

}  // namespace engine
