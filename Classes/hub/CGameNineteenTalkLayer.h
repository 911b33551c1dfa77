#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameNineteenTalkLayer : public ModalLayer {};
