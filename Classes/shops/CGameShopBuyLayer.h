#pragma once

#include <array>

#include "widgets/ModalLayer.h"

class CGameBuyZimGoldLayer;
class CGamePromptDialogBoxLayer;
class GoldNumber;

// The door keeper's shop: potions, gems and crosses for gold, dearer with every purchase.
// It saves on the frame after the gold has changed.
class CGameShopBuyLayer : public ModalLayer {
public:
    void init() override;
    void update(float elapsed) override;

    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);
    OPENED_SCREEN(GameBuyZimGoldLayer, CGameBuyZimGoldLayer);

private:
    struct Row {
        MenuItem* button = nullptr;
        DigitLabel* price = nullptr;
        int shownPrice = 0;

        void showPrice(int value);
    };

    void addRow(Node& panel, int index);
    // Every frame: only what the hero can pay for may be pressed.
    void MenuPriority();
    static void BuyPropMenuCallBack(int index);
    void menuGoldCallBack();
    void menuCloseCallback();

    std::array<Row, CGameConfig::kShopGoodCount> rows_;
    GoldNumber* gold_ = nullptr;
};
