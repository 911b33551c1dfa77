/*
 * Shows the hero's gold either as a plain label, written once, or as a digit label that is
 * rewritten only when refresh() finds a new amount in the state.
 */
#include "widgets/GoldNumber.h"

#include <algorithm>

#include "state/CGameConfig.h"
#include "widgets/DigitFonts.h"

Label& addGoldLabel(Node& panel) {
    constexpr TextLook kLook{30, {255, 204, 51}, {250, 42}, Align::Centre, VAlign::Centre};
    return addLabel(panel, std::to_string(heroRecord().gold), kLook, {150, 890}, 0, kGoldTag);
}

GoldNumber::GoldNumber()
    : DigitLabel(std::to_string(heroRecord().gold), digit_font::Coins.picture, digit_font::Coins.glyph),
      shown_(heroRecord().gold) {
    setAnchor({1, 0});
}

GoldNumber& GoldNumber::addTo(Node& panel, Vec2 at, int z, int tag) {
    GoldNumber& number = panel.addChild(make<GoldNumber>(), z, tag);
    number.setPosition(at);
    return number;
}

bool GoldNumber::refresh() {
    if (shown_ == heroRecord().gold) return false;
    shown_ = heroRecord().gold;
    // Only the text is capped: shown_ keeps the full amount, or the comparison above would report
    // a change at every call.
    setText(std::to_string(std::min(shown_, kMaxGold)));
    return true;
}
