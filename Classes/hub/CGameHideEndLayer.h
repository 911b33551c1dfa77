#pragma once

#include "hub/EndingScene.h"

// The hidden ending: the hero with one companion, and the closing words from the start.
class CGameHideEndLayer : public EndingScene {
public:
    static std::unique_ptr<Scene> scene();

    CGameHideEndLayer();

    void init() override;

private:
    void MenuPriority() { showClosingPicture(); }
};
