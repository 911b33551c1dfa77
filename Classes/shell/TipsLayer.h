#pragma once

#include <cstddef>

#include "widgets/Ui.h"

// A line of hints along the bottom of the hub. Another one comes every eight seconds.
class TipsLayer : public Layer {
public:
    void init() override;

private:
    void runTips();
    static void tipsCallF(Label& hint);

    std::size_t lastHint_ = 0;
};
