#pragma once

#include <optional>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Advances the actions of every running node, in the order they were started. An action that is
// started during a frame's pass first moves in the next one.
class ActionRunner {
public:
    void add(Node& node, ActionPtr action, int tag);
    // Stops the node's actions with that tag, or all of them.
    void stop(const Node& node, std::optional<int> tag = {});
    bool isRunning(const Node& node, std::optional<int> tag = {}) const;
    void advance(double elapsed);

private:
    struct Entry {
        Action::Run run;
        ActionPtr action;
        int tag;

        bool matches(const Node& node, std::optional<int> wanted) const {
            return !run.stopped && run.node == &node && (!wanted || tag == *wanted);
        }
    };
    std::vector<std::unique_ptr<Entry>> entries_;
};

ActionRunner& actionRunner();

}  // namespace engine
