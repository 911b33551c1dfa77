#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameShopBuyLayer : public ModalLayer {};
