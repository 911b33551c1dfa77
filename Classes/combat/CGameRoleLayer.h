#pragma once

#include "widgets/ModalLayer.h"

class CGameBagDunLayer;
class CGameBagJianLayer;
class CGameBuyZimGoldLayer;
class CGamePromptDialogBoxLayer;
class GoldNumber;

// The hero's status: level, gold, EXP, HP, ATT, DEF and his passage items. Its buttons lead to the coin
// screen and to strengthening, and the numbers that those can change are kept up to date.
class CGameRoleLayer : public ModalLayer {
public:
    void init() override;
    void update(float elapsed) override;

    OPENED_SCREEN(GameBagJianLayer, CGameBagJianLayer);
    OPENED_SCREEN(GameBagDunLayer, CGameBagDunLayer);
    OPENED_SCREEN(GameBuyZimGoldLayer, CGameBuyZimGoldLayer);
    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);

private:
    void addButtons(Node& panel);
    void menuGameGoldCallBack();
    void MenuJian();
    void MenuDun();
    // False, with the box of `noneCode`, if the hero has no such item.
    bool checkEquipped(Gid equipped, int noneCode);
    void menuCloseCallBack();

    GoldNumber* gold_ = nullptr;
    DigitLabel* att_ = nullptr;
    DigitLabel* def_ = nullptr;
};
