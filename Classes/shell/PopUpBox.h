#pragma once

#include "widgets/ModalLayer.h"

// UNBUILT
class PopUpBox : public ModalLayer {};
