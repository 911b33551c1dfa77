#pragma once

#include "combat/EquipmentLayer.h"

// Strengthens the sword. The hero must have one.
class CGameBagJianLayer : public EquipmentLayer {
public:
    CGameBagJianLayer();
};
