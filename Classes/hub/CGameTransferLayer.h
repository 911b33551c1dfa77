#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameTransferLayer : public ModalLayer {};
