#pragma once

#include "widgets/Ui.h"

// UNBUILT
class CGameFloorIntroduceLayer : public Layer {
public:
    static std::unique_ptr<Scene> scene();
};
