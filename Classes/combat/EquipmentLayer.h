#pragma once

#include "combat/EquipmentRules.h"
#include "widgets/ModalLayer.h"

class GoldNumber;

// The screen on which gold strengthens the sword or the shield, with the board of stones that its next
// tier asks for. The two screens differ only in their Gear.
class EquipmentLayer : public ModalLayer {
public:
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
    };

    void init() override;
    void update(float elapsed) override;

    const MenuItem& strengthenButton() const { return *strengthenButton_; }

protected:
    explicit EquipmentLayer(const Gear& gear);

private:
    int tier() const { return gear_.item - gear_.firstTier; }
    int inTierLevel() const { return levelInTier(gear_.level, tier()); }
    int price() const { return strengthenPrice(terms_, inTierLevel()); }

    void addStones(Node& panel);
    void addNumbers(Node& panel);
    void showProgress();
    void StrengthenMenu();
    void CloseMenu();

    Gear gear_;
    TierTerms terms_;
    MenuItem* strengthenButton_ = nullptr;
    GoldNumber* gold_ = nullptr;
    Sprite* levelBar_ = nullptr;
    DigitLabel* level_ = nullptr;
    DigitLabel* bonus_ = nullptr;
    DigitLabel* cost_ = nullptr;
};
