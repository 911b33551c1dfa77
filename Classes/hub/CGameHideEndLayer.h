#pragma once

#include "widgets/Ui.h"

// UNBUILT
class CGameHideEndLayer : public Layer {
public:
    static std::unique_ptr<Scene> scene();
};
