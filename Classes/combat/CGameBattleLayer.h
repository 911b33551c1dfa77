#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameBattleLayer : public ModalLayer {};
