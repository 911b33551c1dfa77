#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class MaskLayer : public ModalLayer {};
