#pragma once

#include "widgets/Ui.h"

// UNBUILT
class CGameBeginLayer : public Layer {
public:
    static std::unique_ptr<Scene> scene();
};
