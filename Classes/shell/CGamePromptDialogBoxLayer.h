#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGamePromptDialogBoxLayer : public ModalLayer {};
