#pragma once

#include "widgets/ModalLayer.h"

// An unseen layer that stops every touch that misses the menus which its owner puts on it. The owner
// also removes it.
class MaskLayer : public ModalLayer {
public:
    MaskLayer() : ModalLayer(leavingKeysAlone({.priority = touch_priority::Alert})) {}

    static std::unique_ptr<MaskLayer> create() { return make<MaskLayer>(); }
};
