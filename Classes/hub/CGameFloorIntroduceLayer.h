#pragma once

#include "hub/StoryScene.h"

// The title page of a zone, shown before its first floor. It swaps the zone's sprite sheets in, and a
// tap leads on to the floor.
class CGameFloorIntroduceLayer : public StoryScene {
public:
    static std::unique_ptr<Scene> scene();

    void init() override;
    void onEnter() override;
    void ccTouchEnded(const Touch& /*touch*/) override { PassMenuCallBack(); }

private:
    static void PassMenuCallBack();
};
