#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class TipsLayer : public ModalLayer {};
