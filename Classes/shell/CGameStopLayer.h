#pragma once

#include "widgets/ModalLayer.h"

class CGameBagLayer;
class CGameBuyZimGoldLayer;
class CGameSetUpLayer;

// The pause screen of the hub and the floors: sound on and off, the coin screen and the way back to the
// title. It saves the game however it is left.
class CGameStopLayer : public ModalLayer {
public:
    CGameStopLayer() : ModalLayer({.keysOnOpen = KeyOwner::Alert}) {}

    void init() override;
    void onExit() override;
    void keyBackClicked() override;

    // No button opens the first two, so they stay null.
    OPENED_SCREEN(GameSetUpLayer, CGameSetUpLayer);
    OPENED_SCREEN(GameBagLayer, CGameBagLayer);
    OPENED_SCREEN(GameBuyZimGoldLayer, CGameBuyZimGoldLayer);

private:
    void BuyMenuCallBack();
    void menuCloseCallback();
};
