#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class CGameRoleLayer : public ModalLayer {};
