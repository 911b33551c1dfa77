#pragma once

#include "widgets/ModalLayer.h"

// Shows the first skill that the hero has learned, with its level and what the next level costs.
// Without a skill it shows only its captions. No screen opens it, and battles do not use the skills.
class CGameJiNengLayer : public ModalLayer {
public:
    CGameJiNengLayer();

    void init() override;
};
