/*
 * Draws the timing bar with its two zones and sweeps a marker along it in an endless action.
 * stop() freezes the marker and judges where it stands; restart() sets it going again. The zones
 * and the marker are children of the bar, so their bounds share one coordinate space.
 */
#include "combat/TimingBar.h"

#include "engine/graphics/Caches.h"

namespace {

enum Tag : int { TagNormalZone = 1007, TagCriticalZone = 1008, TagMarker = 1015 };

// Only the first sweep covers the whole bar. The later ones take as long, so they are slower.
constexpr float kLaterSweepsSkip = 64;

}  // namespace

TimingBar::TimingBar(const Monster& monster, bool tutorial)
    : Sprite(engine::frameCache().frame("battle_ATT.png")), sweepTime(monster.sweepTime) {
    const Vec2 middle = size().centre() + Vec2{0, 2};
    normalZone_ = &addPicture(*this, "battle_putong.png", middle, 0, TagNormalZone);
    normalZone_->setScale(0.8F, 1);

    criticalZone_ = &addPicture(*this, "battle_baoji.png", {}, 0, TagCriticalZone);
    // Slots lie 38 apart: a critPos of 2 gives 96 - 76 = 20 left of the window's centre x.
    const float slot = winCentre().x - 96 + 38 * static_cast<float>(monster.critPos);
    criticalZone_->setPosition({tutorial ? middle.x + 2 * criticalZone_->width() : slot, middle.y});
    criticalZone_->setScale(monster.critLength, 1);

    marker_ = &addPicture(*this, "battle_biaoji.png", {}, 0, TagMarker);
    marker_->setPosition({marker_->width() / 2, height() / 2});
    sweep();
}

Strike TimingBar::aim() const {
    return judgeTap(marker_->position(), normalZone_->boundsInParent(), criticalZone_->boundsInParent());
}

Strike TimingBar::stop() {
    // The marker is halted before aim() reads its position, so the verdict matches what the player
    // sees.
    marker_->stopAllActions();
    return aim();
}

void TimingBar::restart() {
    // The marker is moved first, or the new sweep would start where the last one stopped. Call
    // this after stop(), because a sweep that is still running is not ended here.
    RoleATTActionCallBack();
    sweep();
}

void TimingBar::sweep() {
    // Half a marker's width short of the edge, so the marker stays whole within the bar.
    const Vec2 end{width() - marker_->width() / 2, height() / 2};
    marker_->runAction(act::forever(
        act::sequence(act::moveTo(sweepTime, end), act::call([this] { RoleATTActionCallBack(); }))));
}

void TimingBar::RoleATTActionCallBack() {
    marker_->setPosition({marker_->width() / 2 + kLaterSweepsSkip, height() / 2});
}
