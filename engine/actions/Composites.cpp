// The actions that are made of other actions.
#include <algorithm>
#include <optional>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

class Sequence final : public Action {
public:
    // Needs at least one step and no nulls, which `groupOf` ensures.
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override {
        // Only the first step starts here. A later one starts when its turn comes, so that it
        // reads the node as the steps before it left it.
        current_ = 0;
        steps_.front()->start(node);
    }

    bool advance(const Run& run, double& time) override {
        // `time` carries what one step leaves over into the next: given 0.5 s when a delay has 0.2
        // s to go, the following step begins with 0.3 s. If a callback stopped the run, the next
        // step is not even started.
        while (steps_[current_]->advance(run, time) && !run.stopped) {
            if (++current_ == steps_.size()) return true;
            steps_[current_]->start(*run.node);
        }
        return false;
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)), finished_(parts_.size()) {}

    void start(Node& node) override {
        // Cleared at every start, so that a repeated group runs all its parts again.
        finished_.assign(parts_.size(), false);
        for (const ActionPtr& part : parts_) part->start(node);
    }

    bool advance(const Run& run, double& time) override {
        // Each part is offered the same full time, and the smallest leftover wins. Parts of 1 s
        // and 0.4 s that are given 1.2 s leave 0.2 s and 0.8 s, so the group leaves 0.2 s.
        const double given = time;
        bool allFinished = true;
        for (std::size_t i = 0; i < parts_.size() && !run.stopped; ++i) {
            if (finished_[i]) continue;
            double left = given;
            finished_[i] = parts_[i]->advance(run, left);
            allFinished = allFinished && finished_[i];
            time = std::min(time, left);
        }
        return allFinished;
    }

private:
    std::vector<ActionPtr> parts_;
    std::vector<bool> finished_;
};

class Repeat final : public Action {
public:
    // Without `times`, the rounds never end.
    Repeat(ActionPtr action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

    void start(Node& node) override {
        rounds_ = 0;
        action_->start(node);
    }

    bool advance(const Run& run, double& time) override {
        // Leftover time flows into the next round. A 0.1 s action that is given 0.25 s completes
        // two rounds and is 0.05 s into the third. `before` is what the round had to spend, which
        // shows whether it used any time.
        for (double before = time; action_->advance(run, time) && !run.stopped; before = time) {
            if (times_ && ++rounds_ >= *times_) return true;
            action_->start(*run.node);
            // An endless action that takes no time gets one round a frame.
            if (!times_ && time >= before) break;
        }
        return false;
    }

private:
    ActionPtr action_;
    std::optional<int> times_;
    int rounds_ = 0;
};

template <class Group>
ActionPtr groupOf(std::vector<ActionPtr> actions) {
    // Nulls go first, so a list of nothing but nulls also gives a null group, which an enclosing
    // builder then drops in turn.
    std::erase(actions, nullptr);
    return actions.empty() ? nullptr : std::make_unique<Group>(std::move(actions));
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return groupOf<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return groupOf<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    return action && times > 0 ? std::make_unique<Repeat>(std::move(action), times) : nullptr;
}

ActionPtr forever(ActionPtr action) {
    return action ? std::make_unique<Repeat>(std::move(action), std::nullopt) : nullptr;
}

}  // namespace engine::act
