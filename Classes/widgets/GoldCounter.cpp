/*
 * A digit label that looks at the hero's gold in every update and sets its text again only when
 * the capped amount has changed.
 */
#include "widgets/GoldCounter.h"

#include <algorithm>

#include "state/CGameConfig.h"
#include "widgets/DigitFonts.h"

namespace {

int goldToShow() {
    return std::min(heroRecord().gold, kMaxGold);
}

}  // namespace

GoldCounter& GoldCounter::addTo(Node& panel, float bottom, int z, int tag) {
    GoldCounter& counter = panel.addChild(make<GoldCounter>(), z, tag);
    counter.setPosition({424, bottom});
    return counter;
}

GoldCounter::GoldCounter()
    : DigitLabel(std::to_string(goldToShow()), digit_font::Coins.picture, digit_font::Coins.glyph),
      shown_(goldToShow()) {
    // Anchored at its bottom-right corner, so a longer number grows to the left.
    setAnchor({1, 0});
    scheduleUpdate();
}

void GoldCounter::update(float /*elapsed*/) {
    if (shown_ == goldToShow()) return;
    shown_ = goldToShow();
    setText(std::to_string(shown_));
}
