#pragma once

#include "widgets/ModalLayer.h"

// A full scene without buttons, which takes every touch and saves the game when it is entered.
class StoryScene : public Layer {
public:
    StoryScene() { setTouchEnabled(true); }

    void onEnter() override {
        config().SaveConfig();
        Layer::onEnter();
    }
    bool ccTouchBegan(const Touch& /*touch*/) override { return true; }

protected:
    void registerWithTouchDispatcher() override { swallowTouches(touch_priority::Scene); }
};
