#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameTaskNotes : public ModalLayer {};
