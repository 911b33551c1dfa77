#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameShopLayer : public ModalLayer {};
