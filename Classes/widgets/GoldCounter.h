#pragma once

#include "widgets/Builders.h"

// The button beside a panel's gold counter.
inline constexpr ButtonLook kCoinButton{"btn_gocoin1.png", "btn_gocoin2.png"};

// The hero's gold in the purse at the top of a panel. It follows the state by itself, every frame.
class GoldCounter : public DigitLabel {
public:
    static constexpr int kTag = 1010;

    // `bottom` is the height of the digits' foot in the panel; they end at the purse's right end.
    static GoldCounter& addTo(Node& panel, float bottom, int z = 2, int tag = kTag);

    GoldCounter();

    void update(float elapsed) override;

private:
    int shown_;
};
