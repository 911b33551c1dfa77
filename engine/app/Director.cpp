#include "engine/app/Director.h"

#include <cmath>
#include <utility>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Immortal.h"
#include "engine/graphics/Caches.h"
#include "engine/graphics/Renderer.h"

namespace engine {

void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    next_ = std::move(scene);
    nextFadeSeconds_ = fadeSeconds;
}

void Director::stopAnimation() {
    touchDispatcher().cancel();
    animating_ = false;
}

void Director::touch(TouchPhase phase, Vec2 location) {
    if (takesInput()) touchDispatcher().dispatch(phase, location);
}

void Director::pressKey(Key key) {
    if (takesInput()) keyDispatcher().dispatch(key);
}

void Director::step(double elapsed) {
    if (!animating_) return;
    actionRunner().advance(elapsed);
    scheduler().advance(elapsed);
    if (leaving_) {
        faded_ += elapsed;
        if (faded_ >= fadeSeconds_ - kTimeTolerance) finishChange();
    }
    if (next_) beginChange();
    Node::freeRemoved();
}

void Director::beginChange() {
    touchDispatcher().cancel();
    finishChange();
    leaving_ = std::exchange(scene_, std::move(next_));
    fadeSeconds_ = nextFadeSeconds_;
    faded_ = 0;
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
        const auto darkness = static_cast<std::uint8_t>(kOpaque * (1 - std::abs(2 * progress - 1)));
        quads_.push_back({nullptr, {{}, designSize_}, {}, kBlack, darkness});
    }
    return quads_;
}

void Director::draw(Renderer& renderer) {
    renderer.draw(collectQuads(), designSize_);
}

void Director::shutDown() {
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
