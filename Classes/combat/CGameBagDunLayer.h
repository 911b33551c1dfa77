#pragma once

#include "combat/EquipmentLayer.h"

// Strengthens the shield. The hero must have one.
class CGameBagDunLayer : public EquipmentLayer {
public:
    CGameBagDunLayer();
};
