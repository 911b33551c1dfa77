/*
 * Keeps the started actions in a list and advances, once per pass, those whose node is running.
 * Stopping an action only marks its entry; marked entries are erased after the walk, so a callback
 * may stop or add actions in the middle of a pass.
 */
#include "engine/actions/ActionRunner.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::add(Node& node, ActionPtr action, int tag) {
    if (!action) return;
    action->start(node);
    entries_.push_back(std::make_unique<Entry>(Entry{{&node}, std::move(action), tag}));
}

void ActionRunner::stop(const Node& node, std::optional<int> tag) {
    for (const auto& entry : entries_) {
        if (entry->matches(node, tag)) entry->run.stopped = true;
    }
}

bool ActionRunner::isRunning(const Node& node, std::optional<int> tag) const {
    return std::ranges::any_of(entries_, [&](const auto& entry) { return entry->matches(node, tag); });
}

void ActionRunner::advance(double elapsed) {
    // The count is fixed before the walk, so entries that callbacks add wait. Each entry has its
    // own allocation, so `entry` stays valid when the vector grows.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.run.stopped || !entry.run.node->isRunning()) continue;
        double time = elapsed;
        if (entry.action->advance(entry.run, time)) entry.run.stopped = true;
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->run.stopped; });
}

ActionRunner& actionRunner() {
    return immortal<ActionRunner>();
}

}  // namespace engine
