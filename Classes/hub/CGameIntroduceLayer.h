#pragma once

#include "widgets/Ui.h"

// UNBUILT
class CGameIntroduceLayer : public Layer {
public:
    static std::unique_ptr<Scene> scene();
};
