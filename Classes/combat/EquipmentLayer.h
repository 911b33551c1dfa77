#pragma once

#include "combat/EquipmentRules.h"
#include "widgets/ModalLayer.h"

class CGameBuyZimGoldLayer;
class CGamePromptDialogBoxLayer;
class GoldNumber;

// The screen on which gold strengthens the sword or the shield, with the board of stones that its next
// tier asks for. The two screens differ only in their Gear.
class EquipmentLayer : public ModalLayer {
public:
    struct Tags {
        int level, stat, bonus, cost, bar;
    };
    // The equipped item and what goes with it. It refers to the game state.
    struct Gear {
        Gid item;
        Gid firstTier;
        int& level;
        int& bonus;
        int shownStat;            // the hero's own value and the item's base, buffed
        const char* namePicture;  // its stem; the number of the tier follows, from 1
        const char* statCaption;
        UpgradeLine* (CGameConfig::*upgradeLine)(int);
        int firstLimitCode;
        bool signalsTutorial;
        Tags tags;
    };

    void init() override;
    void update(float elapsed) override;

    const MenuItem& strengthenButton() const { return *strengthenButton_; }

    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);
    OPENED_SCREEN(GameBuyZimGoldLayer, CGameBuyZimGoldLayer);

protected:
    explicit EquipmentLayer(const Gear& gear);

private:
    int tier() const { return gear_.item - gear_.firstTier; }
    int inTierLevel() const { return levelInTier(gear_.level, tier()); }
    int price() const { return strengthenPrice(terms_, inTierLevel()); }

    void FindXml() { terms_ = readTierTerms(tier()); }
    void addStones(Node& panel);
    void addNumbers(Node& panel);
    void showProgress();
    void StrengthenMenu();
    void ShiMenuCallBack();
    void BuyGoldMenu();
    void CloseMenu();
    void showPrompt(int boxCode);

    Gear gear_;
    TierTerms terms_;
    MenuItem* strengthenButton_ = nullptr;
    GoldNumber* gold_ = nullptr;
    Sprite* levelBar_ = nullptr;
    DigitLabel* level_ = nullptr;
    DigitLabel* bonus_ = nullptr;
    DigitLabel* cost_ = nullptr;
};
