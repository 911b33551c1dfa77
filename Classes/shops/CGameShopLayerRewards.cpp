// The timed rewards: their popups, the countdown, and paying to skip it.
#include "shell/NoticePanel.h"
#include "shops/CGameShopLayer.h"
#include "shops/Rewards.h"
#include "shops/ShopRules.h"
#include "widgets/BoxCodes.h"
#include "widgets/CGameAudio.h"
#include "widgets/DigitFonts.h"

namespace {

void addGlow(Node& popup) {
    constexpr float kTurnSeconds = 8;
    Node& frame = *popup.childByTag(CGameShopLayer::TagRewardFrame);
    addPicture(frame, "fx_lootbg.png", frame.size().centre())
        .runAction(act::forever(act::rotateBy(kTurnSeconds, 360)));
}

void markAwaitedRewardReady() {
    config().getGameShopPrincessTimes(config().getGameShopTimeTypeNumber())->ready = true;
}

int secondsLeft() {
    return secondsUntilReady(config().getGameShopTimeTypeNumber());
}

}  // namespace

void CGameShopLayer::menuReceiveRewardsCallback() {
    playSound(SoundClick);
    panel_->setVisible(false);
    const TimedReward& reward = *rewardOf(princess_);
    if (!config().getGameShopPrincessTimes(reward.timer)->ready) return ShopShowTime(reward);

    claimReward(reward);
    if (reward.isItem()) {
        ShowReceiveRewardsMessage(reward.picture, monsterRecord(reward.picture).textOr("MESSAGE", ""));
    } else {
        ShowReceiveRewardsAction(reward.picture);
    }
}

Sprite& CGameShopLayer::addRewardPopup(Gid picture, int tag) {
    Sprite& popup = addPanel(kNoticePanel, 0, tag);
    Sprite& frame = addPicture(popup, "img_talkgetbg.png", {104, 192}, 0, TagRewardFrame);
    Sprite& shown = addPicture(frame, smallPicture(picture), frame.size().centre(), 1);
    // The buffs' pictures are drawn large, and an item stands high in its picture.
    if (gid::between(picture, gid::CritRewardIcon, gid::SuckRewardIcon)) {
        shown.setScale(0.5);
    } else {
        shown.setPosition(shown.position() - Vec2{0, 10});
    }
    addButton(popup, kOkButton, {popup.width() / 2, 76}, [this] { menuCloseCallback(); });
    return popup;
}

void CGameShopLayer::ShowReceiveRewardsMessage(Gid item, std::string_view message) {
    Sprite& popup = addRewardPopup(item, TagItemPopup);
    addGlow(popup);
    ShowLabel(monsterRecord(item).textOr("NAME", ""), {164, 206}, {272, 38}, 35, popup, TagName);
    ShowLabel(message, {164, 140}, {272, 64}, 28, popup, TagName);
}

void CGameShopLayer::ShowReceiveRewardsAction(Gid picture) {
    Sprite& popup = addRewardPopup(picture, kNoTag);
    addGlow(popup);
    ShowLabel(princessRecord().textOr("SHOPMESSAGE", ""), {164, 140}, {272, 104}, 28, popup, TagName);
}

void CGameShopLayer::ShopShowTime(const TimedReward& reward) {
    config().setGameShopTimeTypeNumber(reward.timer);
    closesOnTap_ = reward.buff != nullptr;

    Sprite& popup = addRewardPopup(reward.picture, TagCountdownPopup);
    ShowLabel(princessRecord().textOr("NOTREADYSHOPTALK", ""), {162, 190}, {276, 50}, 26, popup, TagText);
    ShowLabel(eventXml().text("LEFTTIME"), {162, 146}, {276, 50}, 26, popup, TagText);
    shownSeconds_ = std::max(secondsLeft(), 0);
    countdown_ = &addDigits(popup, countdownText(shownSeconds_), digit_font::Time, {426, 160}, 0, TagTime);
    countdown_->setAnchor({1, 0});
}

// False if it has closed the screen.
bool CGameShopLayer::stepCountdown() {
    if (countdown_ == nullptr) return true;
    const int seconds = secondsLeft();
    if (seconds < 0) {
        markAwaitedRewardReady();
        closeScreen();
        return false;
    }
    if (seconds != shownSeconds_) countdown_->setText(countdownText(seconds));
    shownSeconds_ = seconds;
    return true;
}

void CGameShopLayer::menuSpeedUpCallback() {
    TurnPromptDialogBox(box_code::SpeedUp);
}

// False if it has closed the screen.
bool CGameShopLayer::stepSpeedUp() {
    if (!config().getGameShopSpeedUpUse()) return true;
    config().setGameShopSpeedUpUse(false);
    const int price = speedUpPrice(secondsLeft(), eventXml().number("COINPERHOUR"));
    if (heroRecord().gold < price) {
        TurnPromptDialogBox(box_code::NotEnoughGold);
        return true;
    }
    markAwaitedRewardReady();
    heroRecord().gold -= price;
    closeScreen();
    return false;
}
