#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameBuyPropLayer : public ModalLayer {};
