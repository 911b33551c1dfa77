#pragma once

#include "shell/WayBackLayer.h"

// The share screen, which no button opens.
class CGameShareLayer : public WayBackLayer {
public:
    static std::unique_ptr<Scene> scene() { return engine::sceneOf<CGameShareLayer>(); }
};
