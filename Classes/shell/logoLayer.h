#pragma once

#include "widgets/Ui.h"

// UNBUILT
class logoLayer : public Layer {
public:
    static std::unique_ptr<Scene> scene();
};
