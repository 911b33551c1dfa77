/*
 * Keeps a flat list of timers and fires those that are due. remove() only clears a timer's node,
 * so a callback may call it during a pass; advance() erases the cleared ones afterwards. Nodes are
 * not owned, so a timer must be removed before its node dies.
 */
#include "engine/scene/Scheduler.h"

#include <utility>

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {

void Scheduler::add(Node& node, Callback callback, float interval, bool once) {
    for (Timer& timer : timers_) {
        if (timer.node != &node || timer.callback != callback) continue;
        timer.interval = interval;
        timer.once = once;
        return;
    }
    timers_.push_back({&node, callback, interval, once});
}

void Scheduler::remove(const Node& node, Callback callback) {
    for (Timer& timer : timers_) {
        if (timer.node == &node && (callback == nullptr || timer.callback == callback)) timer.node = nullptr;
    }
}

void Scheduler::advance(double elapsed) {
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = timers_[i];
        if (timer.node == nullptr || !timer.node->isRunning()) continue;
        timer.waited += elapsed;
        if (timer.waited < timer.interval - kTimeTolerance) continue;

        Node& node = *timer.node;
        // Cleared before the call, so that a callback which adds itself again gets a fresh timer
        // instead of changing this spent one.
        if (timer.once) timer.node = nullptr;
        // The callback may schedule others, which moves the timers: `timer` is not used after it.
        timer.callback(node, static_cast<float>(std::exchange(timer.waited, 0)));
    }
    std::erase_if(timers_, [](const Timer& timer) { return timer.node == nullptr; });
}

Scheduler& scheduler() {
    return immortal<Scheduler>();
}

}  // namespace engine
