#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameBagDunLayer : public ModalLayer {};
