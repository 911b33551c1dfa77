/*
 * Declares the bag's screen together with the state that lives between taps and frames: the nodes
 * that change, the cells made from the hero's items, and the current choice with its texts. init
 * has to run before the rest, because every node pointer is null until then.
 */
#pragma once

#include <vector>

#include "widgets/ModalLayer.h"

class CGameBagDunLayer;
class CGameBagJianLayer;
class CGameBuyGoldLayer;
class CGameBuyPropLayer;
class CGameBuyVipLayer;
class CGameBuyZimGoldLayer;
class CGameJiNengLayer;
class CGamePromptDialogBoxLayer;
class CGameTransferLayer;
class GoldNumber;

// The hero's bag: the feather and the first eleven entries, with a drawer that describes the chosen one.
// Potions are drunk here, and the feather opens the teleport screen.
class CGameBagLayer : public ModalLayer {
public:
    void init() override;
    void update(float elapsed) override;

    OPENED_SCREEN(GameJiNengLayer, CGameJiNengLayer);
    OPENED_SCREEN(GameBuyZimGoldLayer, CGameBuyZimGoldLayer);
    OPENED_SCREEN(GameBuyGoldLayer, CGameBuyGoldLayer);
    OPENED_SCREEN(GameBuyVipLayer, CGameBuyVipLayer);
    OPENED_SCREEN(GameBagDunLayer, CGameBagDunLayer);
    OPENED_SCREEN(GameBagJianLayer, CGameBagJianLayer);
    OPENED_SCREEN(GameTransferLayer, CGameTransferLayer);
    OPENED_SCREEN(GameBuyPropLayer, CGameBuyPropLayer);
    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);

private:
    // Ties one entry of the bag to what shows it. Both pointers refer to nodes inside the panel,
    // so a slot must be dropped together with its cell, or the next count update would write to a
    // removed label.
    struct Slot {
        Gid item;
        MenuItem* button;
        DigitLabel* count;
    };

    void addCells();
    MenuItem& addCell(Gid item, std::size_t cell);
    void showSelection(bool shown);
    void FindXMLGID(Gid item);
    void FindXMLGIDEVENT(Gid item);
    void ShowLabel(const std::string& text, float size, float y, int tag);
    void MenuBagGird(Gid item, const Node& button);
    void MenuBagGirdIntroduce();
    void BuyGoldMenu();
    void CloseMenu();
    void UpdateLabel();
    void drink(Gid potion);
    void UpdateBagGirdNumber();
    void UpdateWupin();

    Sprite* panel_ = nullptr;
    Sprite* highlight_ = nullptr;
    Sprite* cover_ = nullptr;
    GoldNumber* gold_ = nullptr;
    std::vector<Slot> slots_;  // the cells after the feather's
    // None while the drawer is closed.
    Gid selection_ = gid::None;
    // Both texts outlast a choice, because a lookup that finds nothing leaves them as they are.
    std::string name_;
    std::string message_;
};
