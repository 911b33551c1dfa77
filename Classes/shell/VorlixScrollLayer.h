#pragma once

#include <vector>

#include "widgets/Ui.h"

// A layer that is dragged up and down, and glides on when it is let go. It swallows no touch, so a
// CGameMenu on it still gets its taps.
class VorlixScrollLayer : public Layer {
public:
    void init() override { setTouchEnabled(true); }

    // At rest the layer's y lies between 0 and the difference of the two.
    void setContentHeight(float height) { contentHeight_ = height; }
    void setWindowHeight(float height) { windowHeight_ = height; }
    // Where a drag counts, measured from the window's top-left corner downwards.
    void setViewSize(Rect view) { view_ = view; }
    void setY(float y) { setPosition({position().x, y}); }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override { ccTouchEnded(touch); }

protected:
    void registerWithTouchDispatcher() override;

private:
    void scrollUpdate();

    float contentHeight_ = 0;
    float windowHeight_ = 0;
    Rect view_;
    float velocity_ = 0;  // units a frame
    float lastY_ = 0;
    std::vector<float> moves_;
};
