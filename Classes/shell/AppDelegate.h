#pragma once

#include "engine/app/Application.h"

// The start-up hooks: they choose the design size, run the splash, and pause the game in the background.
class AppDelegate : public engine::Application {
public:
    static constexpr int kDesignWidth = 640;
    static constexpr int kShortHeight = 960;
    static constexpr int kTallHeight = 1136;
    static constexpr int kFramesPerSecond = 60;

    ~AppDelegate() override;

    bool applicationStarted() override;
    void enteredBackground() override;
    void enteringForeground() override;
};
