#pragma once

#include <vector>

#include "widgets/ModalLayer.h"

class GoldNumber;

// The hero's bag: the feather and the first eleven entries, with a drawer that describes the chosen one.
// Potions are drunk here, and the feather opens the teleport screen.
class CGameBagLayer : public ModalLayer {
public:
    void init() override;
    void update(float elapsed) override;

private:
    struct Slot {
        Gid item;
        MenuItem* button;
        DigitLabel* count;
    };

    void addCells();
    MenuItem& addCell(Gid item, std::size_t cell);
    void showSelection(bool shown);
    void readTexts(Gid item);
    void MenuBagGird(Gid item, Vec2 at);
    void MenuBagGirdIntroduce();
    void CloseMenu();
    void drink(Gid potion);
    void UpdateBagGirdNumber();
    void removeSlot(std::size_t slot);

    Sprite* panel_ = nullptr;
    Sprite* highlight_ = nullptr;
    Sprite* cover_ = nullptr;
    GoldNumber* gold_ = nullptr;
    std::vector<Slot> slots_;  // the cells after the feather's
    Gid selection_ = gid::None;
    std::string name_;
    std::string message_;
};
