#pragma once

#include "widgets/Ui.h"

// UNBUILT
class CGamePlayLayer : public Layer {
public:
    static std::unique_ptr<Scene> scene();
};
