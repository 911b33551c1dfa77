#pragma once

#include "shell/WayBackLayer.h"

// The ranking screen, which no button opens.
class CGameRankingLayer : public WayBackLayer {
public:
    static std::unique_ptr<Scene> scene() { return engine::sceneOf<CGameRankingLayer>(); }
};
