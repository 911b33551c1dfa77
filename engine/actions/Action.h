#pragma once

#include <memory>

namespace engine {

class Node;

// Something that happens to a node over time. Make them with the builders of Actions.h.
class Action {
public:
    // One run of an action on a node. A callback may stop the run that it is part of.
    struct Run {
        Node* node = nullptr;
        bool stopped = false;
    };

    virtual ~Action() = default;

    // Begins, or begins again, from the node's present state.
    virtual void start(Node& node) = 0;
    // Uses up to `time` seconds. True once finished, and `time` is then what was left over.
    virtual bool advance(const Run& run, double& time) = 0;
};
using ActionPtr = std::unique_ptr<Action>;

// Sums of frame times fall a little short of the round durations that they should reach.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace engine
