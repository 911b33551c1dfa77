#pragma once

#include "widgets/ModalLayer.h"

class CGamePromptDialogBoxLayer;
class GoldNumber;

// The coin screen: it shows the hero's gold and tells how more is earned. Where the host has a
// free-coin offer, a button leads to it.
class CGameBuyZimGoldLayer : public ModalLayer {
public:
    CGameBuyZimGoldLayer();

    void init() override;

    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);

private:
    // Every frame: keeps the purse up to date.
    void MenuPriority();
    void menuFreeGoldCallBack();
    void CloseMenu();

    GoldNumber* gold_ = nullptr;
};
