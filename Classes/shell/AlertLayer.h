#pragma once

#include "shell/TitleAlert.h"

// The title's question whether to quit. The back key confirms it, and the menu key cancels it.
class AlertLayer : public TitleAlert {
public:
    explicit AlertLayer(int priority = touch_priority::Alert)
        : TitleAlert(KeyOwner::Alert, KeyOwner::Title, priority) {}

    void init() override;
    void keyBackClicked() override;

private:
    static void done();
};
