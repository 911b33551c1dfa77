#pragma once

#include "widgets/Ui.h"

// UNBUILT
class CGameGoodEndLayer : public Layer {
public:
    static std::unique_ptr<Scene> scene();
};
