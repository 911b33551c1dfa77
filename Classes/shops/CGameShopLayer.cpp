/*
 * Runs one visit to a princess: init takes her number from the config, shows her talk panel and
 * starts the steps that MenuPriority makes on each frame. One main panel is up at a time, held in
 * panel_, and removePanel clears it together with the labels that stood on it. How far her talk
 * has got is kept in the config, not here, and 0 means that it has not begun. Steps that may close
 * the screen answer false, and their callers must then stop.
 */
#include "shops/CGameShopLayer.h"

#include "playfield/MapLayer.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shops/Rewards.h"
#include "shops/ShopPanels.h"
#include "shops/ShopRules.h"
#include "widgets/CGameAudio.h"
#include "widgets/DialogueBoxes.h"
#include "widgets/Guard.h"

namespace {

constexpr int kLabelZ = 10;
// Taken off the nominal sizes: 30 becomes 24 for the speaker and 26 becomes 20 for the text.
constexpr float kLabelShrink = 6;
constexpr SpeechLook kTalkLook{.speakerSize = 30 - kLabelShrink,
                               .textSize = 26 - kLabelShrink,
                               .speakerColor = kBlack,
                               .speakerVAlign = VAlign::Centre,
                               .tag = CGameShopLayer::TagTalkPanel};
constexpr Vec2 kServicePlace{528, 58};

constexpr ButtonLook kTalkButton{"btn_talk_chat1.png", "btn_talk_chat2.png"};
constexpr ButtonLook kClaimButton{"btn_talk_get1.png", "btn_talk_get2.png"};
constexpr ButtonLook kUpgradeButton{"btn_talk_upgrade1.png", "btn_talk_upgrade2.png"};

}  // namespace

std::unique_ptr<Scene> CGameShopLayer::scene() {
    return engine::sceneOf<CGameShopLayer>();
}

void CGameShopLayer::init() {
    addPanelSheets();
    // Comes first, because her record, her talk and her service are all looked up by this number.
    princess_ = config().getGameShopGID();
    ShopBackGround();
    ShopMenu(addTalkPanel());
    schedule<&CGameShopLayer::MenuPriority>();
    schedule<&MapLayer::TimeUpdate>();
}

Record CGameShopLayer::princessRecord() const {
    return eventXml().floor(kHubFloor).npc(princess_);
}

// A reference into the config, so that counting up or resetting it changes the stored progress
// itself.
int& CGameShopLayer::talkLine() const {
    return config().getGameShopPrincesss(princess_)->talkLine;
}

// This greeting is apart from the numbered PRINCESSTALK lines and does not move talkLine.
void CGameShopLayer::ShopBackGround() {
    const Record princess = princessRecord();
    const bool ready = config().getGameShopPrincesss(princess_)->talkReady;
    nameText_ = princess.textOr("NAME", "");
    talkText_ = princess.textOr(ready ? "SHOPTALK" : "NOTREADYSHOPTALK", "");
}

Sprite& CGameShopLayer::addTalkPanel() {
    panel_ = &addTalkBox(*this, nameText_, talkText_, kTalkLook);
    // Kept so that a tap can change the text in place without rebuilding the panel.
    talkLabel_ = panel_->childByTag<Label>(dialogue_tag::Text);
    return *panel_;
}

// Her service and her talk; without a service, the talk's button moves to the middle.
void CGameShopLayer::ShopMenu(Node& panel) {
    Vec2 talkPlace{306, 58};
    // The reward is tested first, so a princess who has one gets no other service button.
    if (rewardOf(princess_) != nullptr) {
        ShopMenuReceiveRewards(panel);
    } else if (princess_ == kUpgradePrincess) {
        ShopMenuUpgradeEquipment(panel);
    } else if (princess_ == gid::DoorKeeper) {
        ShopMenuSkill(panel);
    } else {
        talkPlace.x = panel.width() / 2;
    }
    addButton(panel, kTalkButton, talkPlace, [this] { menuTalkCallback(); }).setTag(TagTalkButton);
}

void CGameShopLayer::ShopMenuReceiveRewards(Node& panel) {
    addButton(panel, kClaimButton, kServicePlace, [this] { menuReceiveRewardsCallback(); });
}

void CGameShopLayer::ShopMenuUpgradeEquipment(Node& panel) {
    addButton(panel, kUpgradeButton, kServicePlace, [this] { menuUpgradeEquipmentCallback(); });
}

void CGameShopLayer::menuTalkCallback() {
    playSound(SoundClick);
    // The panel with the buttons goes before the next line is fetched, and a new one is built only
    // if there is a line. The new panel has no buttons; from here on ccTouchEnded moves the talk
    // along.
    removePanel();
    if (ShopTalkContent()) addTalkPanel();
}

// Moves on to her next line. After the last it closes the screen and answers false.
bool CGameShopLayer::ShopTalkContent() {
    const Record line = princessRecord().record("PRINCESSTALK", talkLine());
    if (!line) {
        talkLine() = 0;
        CloseShop();
        return false;
    }
    talkText_ = line.text();
    ++talkLine();
    return true;
}

void CGameShopLayer::ccTouchEnded(const Touch& /*touch*/) {
    // Taps count only once the talk has begun and while its label exists; a service panel leaves
    // the label null.
    if (talkLine() != 0 && talkLabel_ != nullptr) {
        playSound(SoundClick);
        if (!ShopTalkContent()) return;
        talkLabel_->setText(talkText_);
    }
    if (closesOnTap_) menuCloseCallback();
}

void CGameShopLayer::MenuPriority() {
    // If either step has closed the screen, the remaining ones must not run on it.
    if (!stepCountdown() || !stepSpeedUp()) return;
    stepUpgradePage();
    stepExchange();
    if (config().getGameTransferClose()) {
        config().setGameTransferClose(false);
        CloseShop();
    }
}

// At the wheel it first puts a prize away, and does not let the player walk out on a spin.
void CGameShopLayer::menuCloseCallback() {
    playSound(SoundClick);
    lowerGuard();
    if (princess_ != kWheelPrincess || wheel_ == Wheel::Ready) return close();
    // While the wheel turns, neither test holds and the screen stays. A shown result becomes
    // Ready, so the first press removes the popup and the next one closes the screen.
    if (wheel_ == Wheel::ResultShown) {
        removeChildByTag(TagItemPopup);
        wheel_ = Wheel::Ready;
    }
}

void CGameShopLayer::CloseShop() {
    lowerGuard();
    close();
}

void CGameShopLayer::TurnPromptDialogBox(int code, int z) {
    setGamePromptDialogBoxLayer(&openPromptBox(*this, code, z));
}

// The labels are children of the panel, so their pointers are dropped with it; otherwise a later
// tap or frame would write to a label that has gone.
void CGameShopLayer::removePanel() {
    if (panel_ != nullptr) panel_->removeFromParent();
    panel_ = nullptr;
    talkLabel_ = expLabel_ = nullptr;
}

Sprite& CGameShopLayer::replacePanel(int tag) {
    removePanel();
    panel_ = &addPanel("TONGYONGKUANG.png", 0, tag);
    return *panel_;
}

void CGameShopLayer::addBackButton(Node& panel, MenuItem::Callback callback) {
    addButton(panel, kBackButton, {panel.width() / 2, 18}, std::move(callback));
}

// The size is nominal: 26 is drawn at 20. ShowNumber draws at the size it is given.
Label& CGameShopLayer::ShowLabel(std::string_view text, Vec2 at, Size box, float size, Node& parent, int tag,
                                 Align align) {
    return addLabel(parent, text, {size - kLabelShrink, kBlack, box, align, VAlign::Centre}, at, kLabelZ,
                    tag);
}

Label& CGameShopLayer::ShowNumber(int value, Vec2 at, Size box, float size, Node& parent, int tag) {
    return addLabel(parent, std::to_string(value), {size, kWhite, box, Align::Right, VAlign::Centre}, at, 0,
                    tag);
}

// Without a SHOPMESSAGE the present text stays.
void CGameShopLayer::ShopLabelContent() {
    talkText_ = princessRecord().textOr("SHOPMESSAGE", talkText_);
}

Vec2 CGameShopLayer::BagGirdPos(int index, Size cell) {
    return gridPlace(index, cell, winSize().width);
}

void CGameShopLayer::ShowMenuNumber(int value, Vec2 at, Node& item, int tag) {
    addLabel(item, std::to_string(value), {.size = 30, .color = kWhite}, at, 0, tag);
}

void CGameShopLayer::DeletePlayLabel() {
    // Takes itself off the schedule, so each scheduling runs it once.
    unschedule<&CGameShopLayer::DeletePlayLabel>();
    wheel_ = Wheel::Ready;
    DeleteLabel();
    // A note may hang on the panel or on the screen itself, so both are searched.
    removeChildByTag(TagPassingNote);
}

void CGameShopLayer::DeleteLabel() {
    if (panel_ != nullptr) panel_->removeChildByTag(TagPassingNote);
}
