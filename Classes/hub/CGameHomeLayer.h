#pragma once

#include "widgets/Ui.h"

// UNBUILT
class CGameHomeLayer : public Layer {
public:
    static std::unique_ptr<Scene> scene();
};
