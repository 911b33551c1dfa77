#pragma once

#include "widgets/ModalLayer.h"

class GoldNumber;

// The hero's status: level, gold, EXP, HP, ATT, DEF and his passage items. Its buttons lead to the coin
// screen and to strengthening, and the numbers that those can change are kept up to date.
class CGameRoleLayer : public ModalLayer {
public:
    void init() override;
    void update(float elapsed) override;

private:
    void addButtons(Node& panel);
    // The screen of that equipment, or the box with `noneCode` if the hero has none.
    template <class Screen>
    void openEquipment(Gid equipped, int noneCode);
    void menuCloseCallBack();

    GoldNumber* gold_ = nullptr;
    DigitLabel* att_ = nullptr;
    DigitLabel* def_ = nullptr;
};
