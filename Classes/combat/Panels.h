#pragma once

#include "widgets/Builders.h"

// What the panels of the fight and of the hero's equipment have in common.

// The coin screen that a coin button opens.
inline constexpr int kCoinScreenZ = 1;

// `at` is the bottom-right corner.
inline DigitLabel& addDigitsRight(Node& parent, std::string_view text, const DigitFont& font, Vec2 at,
                                  int z = 0, int tag = kNoTag) {
    DigitLabel& digits = addDigits(parent, text, font, at, z, tag);
    digits.setAnchor({1, 0});
    return digits;
}

// "35:120"; the small digits draw the colon as a slash.
inline std::string outOf(int value, int most) {
    return engine::format("%d:%d", value, most);
}

// A bar that is squeezed to `filled` of its width; `at` is its bottom-left corner.
inline Sprite& addScaledBar(Node& parent, std::string_view frame, Vec2 at, float filled, int tag = kNoTag) {
    Sprite& bar = addPicture(parent, frame, at, 0, tag);
    bar.setAnchor(kCornerAnchor);
    bar.setScale(filled, 1);
    return bar;
}

inline float fractionOf(int value, int most) {
    return most == 0 ? 0 : static_cast<float>(value) / static_cast<float>(most);
}
