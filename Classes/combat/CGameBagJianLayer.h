#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameBagJianLayer : public ModalLayer {};
