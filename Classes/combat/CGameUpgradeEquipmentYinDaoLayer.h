#pragma once

#include <array>
#include <string>

#include "widgets/ModalLayer.h"

// The tour of strengthening that follows the first sword. It points at one real button after another and
// lets only that one be tapped; the buttons tell it to go on through a flag in the game state.
class CGameUpgradeEquipmentYinDaoLayer : public ModalLayer {
public:
    CGameUpgradeEquipmentYinDaoLayer();

    void init() override;
    void onEnter() override;
    void update(float elapsed) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    enum Step : int { OpenSword, Strengthen, Last, StepCount };

    void YinDaoXml();
    bool lastStep() const { return step == Last; }
    // The button of this step among the overlay's siblings; null in the last step.
    const Node* openButton() const;
    void showStep();
    void pointAt(const Node& button);

    int step = OpenSword;
    std::array<std::string, StepCount> guideTexts;
    Sprite* bubble_ = nullptr;
};
