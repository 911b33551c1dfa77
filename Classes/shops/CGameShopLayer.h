#pragma once

#include <array>

#include "shops/TierUpgrade.h"
#include "widgets/ModalLayer.h"

class CGamePromptDialogBoxLayer;
class CGameTransferLayer;
struct TimedReward;

// One visit to the hub's princess whose number is in GameShopGID: her talk, and her timed reward or
// the tier upgrade. However it closes, it lowers GameCntNotTwoTimes so that the hub can open the next.
class CGameShopLayer : public ModalLayer {
public:
    enum Tag : int {
        TagTalkPanel = 402,
        TagServicePanel = 403,
        TagTalkButton = 404,
        TagUpgradePage = 419,
        TagItemPopup = 422,
        TagWheel = 424,
        TagPassingNote = 432,
        TagCountdownPopup = 433,
        TagCaption = 433,
        TagSkillPanel = 434,
        TagName = 700,
        TagText = 704,
        TagTime = 705,
        TagRewardFrame = 909,
    };

    static std::unique_ptr<Scene> scene();

    void init() override;
    void ccTouchEnded(const Touch& touch) override;

    // Services that no princess offers at present. Each works as it stands, given a button.
    void menuTrainrCallback();
    void menuExchangeCallback();
    void menuPlayCallback();
    void menuSkillCallback();
    void menuSpeedUpCallback();
    void menuTransferCallback();
    void menuturnjianup();

    // Helpers and timer callbacks that those services have no use for yet.
    void ShopLabelContent();
    static Vec2 BagGirdPos(int index, Size cell);
    static void ShowMenuNumber(int value, Vec2 at, Node& item, int tag);
    void DeletePlayLabel();
    void DeleteLabel();

    // These do nothing.
    void ShopMenuSkill(Node& /*panel*/) {}
    void ShopMenuTransfer(Node& /*panel*/) {}
    void ShopMenuTrainr(Node& /*panel*/) {}
    void ShopMenuKeep(Node& /*panel*/) {}
    void menuBuyCallback() {}
    void menuZimGoldDevelopCallback() {}
    void menuTransferButtonCallback() {}
    void menuKeepCallback() {}
    void ShowTime(int /*seconds*/, Vec2 /*at*/) {}

    OPENED_SCREEN(GameTransferLayer, CGameTransferLayer);
    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);

private:
    static constexpr Gid kUpgradePrincess = gid::FreedPrincess7;
    static constexpr Gid kWheelPrincess = 10;
    static constexpr int kPromptZ = 100;

    // The screen and its talk.
    Record princessRecord() const;
    int& talkLine() const;
    void ShopBackGround();
    void ShopMenu(Node& panel);
    void ShopMenuReceiveRewards(Node& panel);
    void ShopMenuUpgradeEquipment(Node& panel);
    Sprite& addTalkPanel();
    void menuTalkCallback();
    bool ShopTalkContent();
    void MenuPriority();
    void menuCloseCallback();
    void CloseShop();  // without a sound
    void TurnPromptDialogBox(int code, int z = kPromptZ);
    void removePanel();
    Sprite& replacePanel(int tag);
    void addBackButton(Node& panel, MenuItem::Callback callback);
    static Label& ShowLabel(std::string_view text, Vec2 at, Size box, float size, Node& parent, int tag,
                            Align align = Align::Left);
    static Label& ShowNumber(int value, Vec2 at, Size box, float size, Node& parent, int tag);

    // Timed rewards. One button claims them all, the buff that is earned by listening too.
    void menuReceiveRewardsCallback();
    Sprite& addRewardPopup(Gid picture, int tag);
    void ShowReceiveRewardsMessage(Gid item, std::string_view message);
    void ShowReceiveRewardsAction(Gid picture);
    void ShopShowTime(const TimedReward& reward, float textX = 162);
    void ShopShowNoPicTime(const TimedReward& reward);
    bool stepCountdown();
    bool stepSpeedUp();

    // The tier upgrade, alike for the sword and the shield.
    Sprite& replaceUpgradePage(std::string_view frame);
    void menuUpgradeEquipmentCallback();
    void addGear(Node& page, Gear gear);
    void addStones(Node& page, Gear gear, int z);
    void ShiMenuCallBack(Gear gear);
    void TypeUp(Gear gear);
    void stepUpgradePage();
    void menuUpgradeEquipmentDunCallback();
    void menuturndunup();

    // Training.
    struct Training {
        std::array<int, 3> changes{};  // of HP, ATT and DEF
        MenuItem* train = nullptr;
        MenuItem* save = nullptr;
        MenuItem* cancel = nullptr;
    };
    void addTrainingButtons(Node& panel);
    void offerTrainingResult(bool offered);
    void menuGoldDevelopCallback();
    void menuSaveDevelopCallback();
    void menuCancelDevelopCallback() { offerTrainingResult(false); }
    void menuCloseDevelopCallback() { CloseShop(); }

    // The exchange of experience.
    void menuEXPLevelUpCallback();
    void menuEXPATTUpCallback();
    void menuEXPDEFUpCallback();
    bool payExp(const Record& terms, int tooLittleBox, bool atLimit, int atLimitBox);
    void stepExchange();

    // The lucky wheel.
    enum class Wheel { Ready, Turning, ResultShown };
    void menuGamePlayCallback();
    void GamePlayActionCallBack();

    // Skills.
    struct SkillTerms {
        int level = 0;
        int gold = 0;
        int exp = 0;
    };
    void FindXMLSkillMessage();
    void menuSkillLevelUpCallBack();
    void showSkillTerms();

    Gid princess_ = gid::None;
    std::string nameText_;
    std::string talkText_;
    Sprite* panel_ = nullptr;     // the talk panel, or the service panel that took its place
    Label* talkLabel_ = nullptr;  // while the talk panel is there

    DigitLabel* countdown_ = nullptr;
    int shownSeconds_ = 0;
    bool closesOnTap_ = false;
    bool upgradePressed_ = false;

    Training training_;
    Label* expLabel_ = nullptr;
    Wheel wheel_ = Wheel::Ready;
    Sprite* disc_ = nullptr;
    int skillType_ = 0;
    SkillTerms skill_;
    std::array<Label*, 3> skillLabels_{};
};
