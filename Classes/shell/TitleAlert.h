#pragma once

#include "widgets/ModalLayer.h"

// What the title's veiled popups share. While the keys are the popup's own, each of them dismisses it.
class TitleAlert : public ModalLayer {
public:
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

protected:
    TitleAlert(KeyOwner keys, KeyOwner keysAfter, int priority = touch_priority::Alert);

    bool ownsKeys() const { return config().backKeyOwner == keys_; }
    // Dismisses the popup, without a sound.
    void back() { close(); }

    // The notice panel, bouncing in.
    Sprite& addNotice();
    // A notice with that question, a cancel button and a confirm button.
    Sprite& setup(std::string_view question, MenuItem::Callback confirm);

private:
    KeyOwner keys_;
};
