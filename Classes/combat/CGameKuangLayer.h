#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameKuangLayer : public ModalLayer {};
