#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameTalkLayer : public ModalLayer {};
