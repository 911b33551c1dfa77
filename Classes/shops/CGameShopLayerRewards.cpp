// The timed rewards: their popups and the countdown.
#include "shell/NoticePanel.h"
#include "shops/CGameShopLayer.h"
#include "shops/Rewards.h"
#include "shops/ShopRules.h"
#include "widgets/CGameAudio.h"
#include "widgets/DialogueBoxes.h"
#include "widgets/DigitFonts.h"

namespace {

std::string FindXMLMessage(Gid item, const char* element) {
    return monsterRecord(item).textOr(element, "");
}

std::string FindXMLBUFFMessage(const Record& princess) {
    return princess.textOr("SHOPMESSAGE", "");
}

// The same element is her greeting in ShopBackGround while she is not ready.
std::string FindXMLNoPicTimeMessage(const Record& princess) {
    return princess.textOr("NOTREADYSHOPTALK", "");
}

std::string FindXMLTimeMessage() {
    return eventXml().text("LEFTTIME");
}

// It ends at `right`.
DigitLabel& ShowTimeNumber(int seconds, Vec2 right, Node& parent, int tag) {
    DigitLabel& label = addDigits(parent, countdownText(seconds), digit_font::Time, right, 0, tag);
    label.setAnchor({1, 0});
    return label;
}

}  // namespace

void CGameShopLayer::menuReceiveRewardsCallback() {
    playSound(SoundClick);
    // Hidden, not removed, so panel_ stays valid; the popup is hung on the screen and not on this
    // panel.
    panel_->setVisible(false);
    // Needs a reward to exist, which holds because ShopMenu adds the claim button only for a
    // princess who has one.
    const TimedReward& reward = *rewardOf(princess_);
    if (!timerRecord(reward.timer).ready) {
        return reward.buff != nullptr ? ShopShowNoPicTime(reward) : ShopShowTime(reward);
    }

    // Reached only with the timer ready; a reward still awaited has returned above with its
    // countdown.
    claimReward(reward);
    if (reward.isItem()) {
        ShowReceiveRewardsMessage(reward.picture, FindXMLMessage(reward.picture, "MESSAGE"));
    } else {
        ShowReceiveRewardsAction(reward.picture);
    }
}

// A reward that is handed over glows; one that is still awaited does not.
Sprite& CGameShopLayer::addRewardPopup(Gid picture, int tag) {
    // The tag also tells the kind of popup: TagCountdownPopup means awaited, and any other tag,
    // kNoTag included, means handed over.
    const bool awaited = tag == TagCountdownPopup;
    Sprite& popup = addPanel(kNoticePanel, 0, tag);
    Sprite& plate = addItemPlate(popup, awaited ? TagCountdownPopup : TagRewardFrame);
    if (!awaited) addLootGlow(plate, plate.size().centre());
    Sprite& shown = addPicture(plate, smallPicture(picture), plate.size().centre(), 1);
    // The buffs' pictures are drawn large, and an item stands high in its picture.
    if (gid::between(picture, gid::CritRewardIcon, gid::SuckRewardIcon)) {
        shown.setScale(0.5);
    } else {
        shown.setPosition(shown.position() - Vec2{0, 10});
    }
    // For most princesses this closes the whole visit; at the wheel it may only put the prize
    // away.
    addButton(popup, kOkButton, {popup.width() / 2, 76}, [this] { menuCloseCallback(); });
    return popup;
}

void CGameShopLayer::ShowReceiveRewardsMessage(Gid item, std::string_view message) {
    Sprite& popup = addRewardPopup(item, TagItemPopup);
    ShowLabel(FindXMLMessage(item, "NAME"), {164, 206}, {272, 38}, 35, popup, TagName);
    ShowLabel(message, {164, 140}, {272, 64}, 28, popup, TagName);
}

// A buff's text comes from the princess's record, where an item's name and message come from the
// item's own.
void CGameShopLayer::ShowReceiveRewardsAction(Gid picture) {
    Sprite& popup = addRewardPopup(picture, kNoTag);
    ShowLabel(FindXMLBUFFMessage(princessRecord()), {164, 140}, {272, 104}, 28, popup, TagName);
}

void CGameShopLayer::ShopShowTime(const TimedReward& reward, float textX) {
    // Stored before the time is asked for, since awaitedTimer takes no argument and the later
    // steps on each frame rely on it too.
    config().setGameShopTimeTypeNumber(reward.timer);
    Sprite& popup = addRewardPopup(reward.picture, TagCountdownPopup);
    ShowLabel(FindXMLNoPicTimeMessage(princessRecord()), {textX, 190}, {276, 50}, 26, popup, TagText);
    ShowLabel(FindXMLTimeMessage(), {textX, 146}, {276, 50}, 26, popup, TagText);
    // A wait that is already over, say -2, is shown as zero; the next stepCountdown then ends it.
    shownSeconds_ = std::max(secondsUntilReady(awaitedTimer()), 0);
    countdown_ = &ShowTimeNumber(shownSeconds_, {426, 160}, popup, TagTime);
}

// A buff's countdown, which any tap closes.
void CGameShopLayer::ShopShowNoPicTime(const TimedReward& reward) {
    // ccTouchEnded reads this, so a tap outside the button closes the screen as well.
    closesOnTap_ = true;
    ShopShowTime(reward, 158);
}

// False if it has closed the screen.
bool CGameShopLayer::stepCountdown() {
    if (countdown_ == nullptr) return true;
    const int seconds = secondsUntilReady(awaitedTimer());
    // Zero still counts as waiting. The countdown shows 1, then 0, and at -1 the timer is marked
    // ready and the screen closes. Nothing is claimed here; that takes another press of the claim
    // button.
    if (seconds < 0) {
        timerRecord(awaitedTimer()).ready = true;
        CloseShop();
        return false;
    }
    // Runs on each frame, but the text is rebuilt only when the second has changed.
    if (seconds != shownSeconds_) countdown_->setText(countdownText(seconds));
    shownSeconds_ = seconds;
    return true;
}
