// Paying gold to skip what is left of a timed reward's wait.
#include "shops/CGameShopLayer.h"
#include "shops/Rewards.h"
#include "shops/ShopRules.h"
#include "widgets/BoxCodes.h"

void CGameShopLayer::menuSpeedUpCallback() {
    TurnPromptDialogBox(box_code::SpeedUp);
}

// After the player has said yes. False if it has closed the screen.
bool CGameShopLayer::stepSpeedUp() {
    if (!config().getGameShopSpeedUpUse()) return true;
    config().setGameShopSpeedUpUse(false);
    const int price = speedUpPrice(secondsUntilReady(awaitedTimer()), eventXml().number("COINPERHOUR"));
    if (heroRecord().gold < price) {
        TurnPromptDialogBox(box_code::NotEnoughGold);
        return true;
    }
    timerRecord(awaitedTimer()).ready = true;
    heroRecord().gold -= price;
    CloseShop();
    return false;
}
