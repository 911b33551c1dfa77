/*
 * Moves scenes from waiting to current to leaving, and releases input at the pace of the frames.
 * Input is queued and delivered until a lifted finger or a key closes the queue; `step` opens it
 * again after actions, timers and scene changes have run. While a scene is changing or animation
 * is stopped, new input is discarded.
 */
#include "engine/app/Director.h"

#include <cmath>
#include <utility>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Immortal.h"
#include "engine/core/Problems.h"
#include "engine/graphics/Caches.h"
#include "engine/graphics/Renderer.h"

namespace engine {

// A second call within the frame replaces the waiting scene, which then never enters.
void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    next_ = std::move(scene);
    nextFadeSeconds_ = fadeSeconds;
}

void Director::stopAnimation() {
    dropInput();
    animating_ = false;
}

void Director::touch(TouchPhase phase, Vec2 location) {
    if (takesInput()) waitingInput_.emplace_back(TouchEvent{phase, location});
    deliverInput();
}

void Director::pressKey(Key key) {
    if (takesInput()) waitingInput_.emplace_back(key);
    deliverInput();
}

void Director::deliverInput() {
    while (!waitingInput_.empty() && !awaitsFrame_ && takesInput()) {
        // Copied and removed before dispatch, because a handler may call `stopAnimation`, which
        // empties the queue.
        const auto input = waitingInput_.front();
        waitingInput_.erase(waitingInput_.begin());
        const auto* touch = std::get_if<TouchEvent>(&input);
        // Set before dispatch, so input that a handler sends in turn is held back too.
        awaitsFrame_ = touch == nullptr || touch->phase == TouchPhase::Ended;
        if (touch != nullptr) {
            tapFrame_ = tapFrame_ || touch->phase == TouchPhase::Ended;
            deliveringTouch_ = true;
            touchDispatcher().dispatch(touch->phase, touch->location);
            deliveringTouch_ = false;
        } else {
            keyDispatcher().dispatch(std::get<Key>(input));
        }
    }
}

void Director::dropInput() {
    waitingInput_.clear();
    touchDispatcher().cancel();
}

void Director::step(double elapsed) {
    if (!animating_) return;
    problems::showFirstOnce();
    secondsRun_ += elapsed;
    actionRunner().advance(elapsed);
    scheduler().advance(elapsed);
    // A fade that is due ends before another change can begin.
    if (leaving_) {
        faded_ += elapsed;
        if (faded_ >= fadeSeconds_ - kTimeTolerance) finishChange();
    }
    if (next_) beginChange();
    Node::freeRemoved();
    // Cleared before the held input goes out: a finger lifted in that delivery marks the coming
    // frame, not this one.
    lastFrameAnsweredTap_ = std::exchange(tapFrame_, false);
    awaitsFrame_ = false;
    deliverInput();
}

void Director::beginChange() {
    dropInput();
    // If a fade is still under way, its old scene must leave now, before `leaving_` is taken over.
    finishChange();
    leaving_ = std::exchange(scene_, std::move(next_));
    fadeSeconds_ = nextFadeSeconds_;
    faded_ = 0;
    // Without a fade the old scene exits before the new one enters. It also means that
    // `collectQuads` divides only by a positive fade time.
    if (fadeSeconds_ <= 0) finishChange();
    scene_->onEnter();
}

void Director::finishChange() {
    if (!leaving_) return;
    leaving_->onExit();
    leaving_.reset();
}

const Quads& Director::collectQuads() {
    quads_.clear();
    const double progress = leaving_ ? faded_ / fadeSeconds_ : 1;
    if (const Scene* shown = progress < 0.5 ? leaving_.get() : scene_.get()) shown->collectQuads(quads_, {});
    if (leaving_) {
        // Darkness peaks at the middle, where the scenes swap. A quarter of the way in, the old
        // scene is shown under half darkness; at three quarters, the new one is.
        const auto darkness = static_cast<std::uint8_t>(kOpaque * (1 - std::abs(2 * progress - 1)));
        quads_.push_back({nullptr, {{}, designSize_}, {}, kBlack, darkness});
    }
    return quads_;
}

void Director::draw(Renderer& renderer) {
    renderer.draw(collectQuads(), designSize_);
}

void Director::shutDown() {
    // The scenes exit while the director still holds its state. The caches are emptied only after
    // the scenes and removed nodes are gone.
    finishChange();
    if (scene_) scene_->onExit();
    *this = Director();
    Node::freeRemoved();
    actionRunner().advance(0);  // lets go of the stopped actions and what they hold
    animationCache().clear();
    frameCache().clear();
    textureCache().clear();
}

Director& director() {
    return immortal<Director>();
}

}  // namespace engine
