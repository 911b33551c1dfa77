#pragma once

#include "engine/app/Application.h"

// The start-up hooks: they choose the design size, run the splash, and pause the game in the background.
class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

    bool applicationStarted() override;
    void enteredBackground() override;
    void enteringForeground() override;
};
