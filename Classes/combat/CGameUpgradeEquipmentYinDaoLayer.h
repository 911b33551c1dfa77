#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameUpgradeEquipmentYinDaoLayer : public ModalLayer {};
