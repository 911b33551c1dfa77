#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameBagLayer : public ModalLayer {};
