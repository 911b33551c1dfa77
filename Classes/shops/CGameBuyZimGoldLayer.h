#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameBuyZimGoldLayer : public ModalLayer {};
