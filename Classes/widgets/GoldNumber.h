#pragma once

#include "widgets/Builders.h"

inline constexpr ButtonLook kCoinButton{"btn_gocoin1.png", "btn_gocoin2.png"};
inline constexpr int kGoldTag = 1010;

// The hero's gold in yellow type, in the purse at the head of a tall panel.
Label& addGoldLabel(Node& panel);

// The hero's gold in the purse at the head of a panel, beside the coin button.
// It grows to the left, and follows the game state whenever its screen asks.
class GoldNumber : public DigitLabel {
public:
    GoldNumber();

    // `at` is the bottom-right corner.
    static GoldNumber& addTo(Node& panel, Vec2 at, int z = 2, int tag = kNoTag);
    // Tells whether the gold has changed.
    bool refresh();

private:
    int shown_;
};
