#pragma once

#include <vector>

namespace engine {

class Node;

// Calls the timed callbacks of every running node, in the order they were scheduled. One that is
// scheduled during a frame's pass first runs in the next one.
class Scheduler {
public:
    using Callback = void (*)(Node& node, float elapsed);

    // A callback that is already scheduled for the node keeps its place and takes the new interval.
    void add(Node& node, Callback callback, float interval, bool once);
    // Drops that callback of the node, or all of them.
    void remove(const Node& node, Callback callback = nullptr);
    void advance(double elapsed);

private:
    struct Timer {
        Node* node;  // null once dropped
        Callback callback;
        double interval;
        bool once;
        double waited = 0;
    };
    std::vector<Timer> timers_;
};

Scheduler& scheduler();

}  // namespace engine
