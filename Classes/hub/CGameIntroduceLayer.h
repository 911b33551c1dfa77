#pragma once

#include "hub/StoryScene.h"

// The opening story of a restarted game: three silent pictures, a tap for each, and then the hub.
class CGameIntroduceLayer : public StoryScene {
public:
    static std::unique_ptr<Scene> scene();

    void init() override;
    void onEnter() override;
    void onExit() override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void showPage();

    int page_ = 1;
};
