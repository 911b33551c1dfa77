#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameTaskLayer : public ModalLayer {};
