/*
 * Moves a layer vertically with the finger and lets it glide afterwards. ccTouchBegan() stops a
 * running glide, ccTouchMoved() shifts the layer and records each step, and ccTouchEnded() turns
 * the last ten steps into a speed that scrollUpdate() spends frame by frame. The limits are
 * enforced only in scrollUpdate(), so a drag may pull past them.
 */
#include "shell/VorlixScrollLayer.h"

#include <cmath>
#include <numeric>

namespace {

constexpr int kTouchPriority = -133;  // just ahead of a CGameMenu
constexpr int kMovesAveraged = 10;
constexpr float kDamping = 20;
constexpr float kLeastSpeed = 0.5F;

Vec2 fromTopLeft(const Touch& touch) {
    return {touch.location.x, winSize().height - touch.location.y};
}

}  // namespace

void VorlixScrollLayer::registerWithTouchDispatcher() {
    engine::touchDispatcher().add(*this, kTouchPriority, false);
}

bool VorlixScrollLayer::ccTouchBegan(const Touch& touch) {
    unschedule<&VorlixScrollLayer::scrollUpdate>();
    // Ten zeros ahead of the real moves keep the average in ccTouchEnded() in range: a drag of two
    // moves of 15 gives 30 / 10 = 3.
    moves_.assign(kMovesAveraged, 0);
    velocity_ = 0;
    lastY_ = fromTopLeft(touch).y;
    return true;
}

void VorlixScrollLayer::ccTouchMoved(const Touch& touch) {
    const Vec2 at = fromTopLeft(touch);
    if (!view_.contains(at)) return;
    const float move = lastY_ - at.y;
    setY(position().y + move);
    moves_.push_back(move);
    lastY_ = at.y;
}

void VorlixScrollLayer::ccTouchEnded(const Touch& /*touch*/) {
    velocity_ = std::accumulate(moves_.end() - kMovesAveraged, moves_.end(), 0.0F) / kMovesAveraged;
    moves_.clear();
    schedule<&VorlixScrollLayer::scrollUpdate>();
}

void VorlixScrollLayer::scrollUpdate() {
    if (const float top = contentHeight_ - windowHeight_; position().y >= top) {
        setY(top);
        velocity_ = 0;
    }
    // Checked second, so that content shorter than the window, whose top is negative, comes to
    // rest at 0.
    if (position().y < 0) {
        setY(0);
        velocity_ = 0;
    }
    if (std::abs(velocity_) < kLeastSpeed) velocity_ = 0;
    setY(position().y + velocity_);
    // A twentieth is lost each frame: 10 becomes 9.5, then 9.025. The cut-off above brings the
    // speed to exactly 0, which ends the schedule.
    velocity_ -= velocity_ / kDamping;
    if (velocity_ == 0) unschedule<&VorlixScrollLayer::scrollUpdate>();
}
