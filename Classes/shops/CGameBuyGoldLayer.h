#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameBuyGoldLayer : public ModalLayer {};
