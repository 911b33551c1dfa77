#pragma once

#include "widgets/ModalLayer.h"

class CGameBuyZimGoldLayer;

// The pause screen of the hub and the floors: sound on and off, the coin screen and the way back to the
// title. It saves the game however it is left.
class CGameStopLayer : public ModalLayer {
public:
    CGameStopLayer() : ModalLayer({.keysOnOpen = KeyOwner::Alert}) {}

    void init() override;
    void onExit() override;
    void keyBackClicked() override;

    OPENED_SCREEN(GameBuyZimGoldLayer, CGameBuyZimGoldLayer);

private:
    void BuyMenuCallBack();
    void menuCloseCallback();
};
