#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameStopLayer : public ModalLayer {};
