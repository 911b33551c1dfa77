#pragma once

#include "widgets/Ui.h"

// The loading screen. Building it loads the game state and the shared sheets; two seconds later it fades
// to the title.
class CGameLoadingLayer : public Layer {
public:
    static std::unique_ptr<Scene> scene();

    void init() override;
    void onExit() override;
};
