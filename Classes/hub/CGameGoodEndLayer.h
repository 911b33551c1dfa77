#pragma once

#include "hub/EndingScene.h"

// The good ending: everybody gathers round the hero, and the closing words follow after a while.
class CGameGoodEndLayer : public EndingScene {
public:
    static std::unique_ptr<Scene> scene();

    CGameGoodEndLayer();

    void init() override;
    void onExit() override;

private:
    void MenuPriority();
    void GameOver() { showClosingPicture(); }

    int page_ = 0;
};
