#pragma once

#include "shell/TitleAlert.h"

// The consent to the privacy policy, which starts a new game. The back key neither gives nor refuses it.
class AlertLayerYs : public TitleAlert {
public:
    AlertLayerYs() : TitleAlert(KeyOwner::Alert, KeyOwner::Title) {}

    void init() override;
    void keyBackClicked() override {}
};

// The text button that shows the policy.
std::unique_ptr<MenuItem> makePrivacyLink(Color color);
