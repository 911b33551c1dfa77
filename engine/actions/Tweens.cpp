// The actions that change one property of a node over a fixed time.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

// `Read` takes the starting value from the node; `Write` is given that value and the progress, 0 to 1.
template <class Read, class Write>
class Tween final : public Action {
public:
    Tween(float duration, Read read, Write write)
        : duration_(duration), read_(std::move(read)), write_(std::move(write)) {}

    void start(Node& node) override {
        // Reading the node afresh at each start lets a repeated tween continue from where the last
        // round left the node.
        elapsed_ = 0;
        from_ = read_(node);
    }

    bool advance(const Run& run, double& time) override {
        elapsed_ += time;
        // A 1 s tween counts as finished from 0.99999 s on. The elapsed time may then still be
        // below the duration, so the leftover is held at 0 or more.
        const bool finished = elapsed_ >= duration_ - kTimeTolerance;
        time = std::max(elapsed_ - duration_, 0.0);
        // The last write gets exactly 1, so the target is met without rounding error. A duration
        // of 0 finishes at once and is never divided by.
        write_(*run.node, from_, finished ? 1.0F : static_cast<float>(elapsed_ / duration_));
        return finished;
    }

private:
    double duration_;
    double elapsed_ = 0;
    Read read_;
    Write write_;
    // Handed to `write_` as an lvalue, so a writer that takes it by reference can keep a running
    // value in it between frames, as `moveBy` does.
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Write>
ActionPtr tween(float duration, Read read, Write write) {
    return std::make_unique<Tween<Read, Write>>(duration, std::move(read), std::move(write));
}

Vec2 between(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

Vec2 scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

void scaleBetween(Node& node, Vec2 from, Vec2 to, float t) {
    const Vec2 scale = between(from, to, t);
    node.setScale(scale.x, scale.y);
}

// The starting value for tweens that need nothing from the node.
float zero(const Node&) {
    return 0;
}

ActionPtr fade(float duration, float from, float to) {
    return tween(duration, zero, [=](Node& node, float, float t) {
        node.setOpacity(static_cast<int>(std::lerp(from, to, t)));
    });
}

}  // namespace

ActionPtr moveBy(float duration, Vec2 offset) {
    // `done` is the progress already applied. Going from 0.25 to 0.5 with an offset of 100 adds 25
    // to wherever the node is now, so movement from other actions survives.
    return tween(duration, zero, [offset](Node& node, float& done, float t) {
        node.setPosition(node.position() + offset * (t - done));
        done = t;
    });
}

// Each write sets the position outright, so whatever else moved the node since the last frame is
// overwritten.
ActionPtr moveTo(float duration, Vec2 position) {
    return tween(
        duration, [](const Node& node) { return node.position(); },
        [position](Node& node, Vec2 from, float t) { node.setPosition(between(from, position, t)); });
}

ActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

ActionPtr scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, scaleOf, [=](Node& node, Vec2 from, float t) {
        scaleBetween(node, from, {scaleX, scaleY}, t);
    });
}

ActionPtr scaleBy(float duration, float factor) {
    // The target is a multiple of the scale at the start: from 2 with a factor of 1.5 it is 3, and
    // halfway the scale is 2.5. Repeating it compounds.
    return tween(duration, scaleOf,
                 [=](Node& node, Vec2 from, float t) { scaleBetween(node, from, from * factor, t); });
}

ActionPtr rotateBy(float duration, float degrees, float easeOutRate) {
    return tween(
        duration, [](const Node& node) { return node.rotation(); },
        [=](Node& node, float from, float t) {
            // With a rate of 2, a quarter of the time gives 0.25 to the power 0.5, so half the
            // turn is already done.
            node.setRotation(from + degrees * std::pow(t, 1 / easeOutRate));
        });
}

ActionPtr fadeIn(float duration) {
    return fade(duration, 0, kOpaque);
}

ActionPtr fadeOut(float duration) {
    return fade(duration, kOpaque, 0);
}

ActionPtr tintBy(float duration, int red, int green, int blue) {
    return tween(
        duration, [](const Node& node) { return node.color(); },
        [=](Node& node, Color from, float t) {
            const auto shift = [t](int channel, int by) {
                // Worked out from the starting colour every time, so truncation does not build up
                // over the frames. A channel of 250 shifted by 10 becomes 4.
                return static_cast<std::uint8_t>(channel + static_cast<int>(static_cast<float>(by) * t));
            };
            node.setColor({shift(from.r, red), shift(from.g, green), shift(from.b, blue)});
        });
}

ActionPtr animate(AnimationPtr animation) {
    // An empty animation is turned away as well, since it has no last frame to stay on.
    if (!animation || animation->frames.empty()) return nullptr;
    const auto count = static_cast<float>(animation->frames.size());
    // `delay` is the time of one frame. Both values are taken before the lambda below moves
    // `animation` away.
    const float duration = animation->delay * count;
    // The cast is made once per start, and throws std::bad_cast there if the node is not a Sprite.
    return tween(
        duration, [](Node& node) { return &dynamic_cast<Sprite&>(node); },
        [animation = std::move(animation), count](Node&, Sprite* sprite, float t) {
            // With 4 frames, progress 0.5 picks index 2. Progress 1 would give 4, one past the
            // end, so it is held to 3.
            sprite->setFrame(animation->frames[static_cast<std::size_t>(std::min(t * count, count - 1))]);
        });
}

ActionPtr delay(float duration) {
    return tween(duration, zero, [](Node&, float, float) {});
}

ActionPtr call(std::function<void()> callback) {
    // With no duration it finishes in its first advance, calling back once per start, and passes
    // all of its time on to the next step.
    return tween(0, zero, [callback = std::move(callback)](Node&, float, float) { callback(); });
}

ActionPtr removeSelf() {
    return tween(0, zero, [](Node& node, float, float) { node.removeFromParent(); });
}

}  // namespace engine::act
