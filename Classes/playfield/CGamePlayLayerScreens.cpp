/*
 * Opens the screens that a floor leads to and lays notices over it. The openers for battle, box,
 * talk, quest and tutorial do nothing when passGuard() refuses. PlayMessage() both gives an item
 * and announces it, and closing that notice can start the tutorial. Loot strips are cleared by a
 * timer, while battle notices share one tag and one flag, which closeBattleNotice() resets
 * together.
 */
#include <utility>

#include "combat/CGameBattleLayer.h"
#include "combat/CGameKuangLayer.h"
#include "combat/CGameUpgradeEquipmentYinDaoLayer.h"
#include "hub/CGameNineteenTalkLayer.h"
#include "hub/CGameTalkLayer.h"
#include "hub/CGameTaskLayer.h"
#include "playfield/CGamePlayLayer.h"
#include "shell/NoticePanel.h"
#include "state/Hero.h"
#include "widgets/CGameAudio.h"
#include "widgets/DialogueBoxes.h"
#include "widgets/Guard.h"

namespace {

constexpr int kRivalNoticeZ = 10;
constexpr int kItemNoticeZ = 20;
constexpr int kMeetingZ = 90;
// Over the meeting screens at 90 and the item notices at 20.
constexpr int kTutorialZ = 101;
constexpr int kLootZ = 101;

constexpr float kLootSeconds = 1.5F;

void ShowLabel(Node& box, std::string_view text, Vec2 at, Size size, float fontSize, Color color = kBlack) {
    addLabel(box, text, {.size = fontSize, .color = color, .box = size, .vAlign = VAlign::Centre}, at);
}

// The text of a notice after a battle. It is dark grey, whatever the name says.
void ShowLabelWhite(Node& box, std::string_view text, Vec2 at, float height) {
    addLabel(box, text, {.size = 26, .color = kDarkGrey, .box = {376, height}}, at);
}

void addOkButton(Node& box, MenuItem::Callback callback) {
    addButton(box, kOkButton, {box.width() / 2, 76}, std::move(callback));
}

// Stones and equipment have screens of their own, and the passage items are worn.
void receive(Gid item) {
    if (gid::isPassageItem(item)) {
        gainPassage(item);
    } else if (!gid::isUpgradeStone(item) && !gid::isChest(item) && item != gid::StoneSword &&
               item != gid::FirstShield) {
        addToBag(item);
    }
}

}  // namespace

void CGamePlayLayer::GameBattleCallBack() {
    if (passGuard()) setGameBattleLayer(&openModal<CGameBattleLayer>(*this, kMeetingZ));
}

void CGamePlayLayer::GameKuangCallBack() {
    if (passGuard()) setGameKuangLayer(&openModal<CGameKuangLayer>(*this, kMeetingZ));
}

void CGamePlayLayer::GameTalkCallBack() {
    engine::log("begin talk");
    if (!passGuard()) return;
    setGameTalkLayer(&openModal<CGameTalkLayer>(*this, kMeetingZ));
    engine::log("begin talk over");
}

void CGamePlayLayer::GameTaskCallBack() {
    if (passGuard()) setGameTaskLayer(&openModal<CGameTaskLayer>(*this, kMeetingZ));
}

// A walk must not go on beneath it: a box that the hero ran into could not be reached, nor the sword button.
void CGamePlayLayer::GameUpgradeEquipmentYinDao() {
    if (!passGuard()) return;
    hero->stopWalk();
    // Marks the tutorial as running: MenuJian() reports to it only while this is up, and
    // DeleteLabel() will not start a second one.
    config().setGameUpgradeEquipmentYinDao(true);
    setGameUpgradeEquipmentYinDaoLayer(&openModal<CGameUpgradeEquipmentYinDaoLayer>(*this, kTutorialZ));
}

// A running tutorial waits for this button.
void CGamePlayLayer::MenuJian() {
    if (heroRecord().swords[0].gid != gid::None && config().getGameUpgradeEquipmentYinDao()) {
        // A different flag from the one just tested: that one says the tutorial is running, this
        // one tells it that the button was pressed. With no sword in the first slot it is not
        // told.
        config().setGameUpgradeEquipmentYinDaoLayer(true);
    }
    MapLayer::MenuJian();
}

// The other rival appears at a line of the talk.
void CGamePlayLayer::beginRivalsStory() {
    // Has to be up before showFigures(), because MonsterSprite() holds back both rivals while it
    // is down and SunKing would not be drawn.
    config().setGame90CengJuQing(true);
    setGameNineteenTalkLayer(&openModal<CGameNineteenTalkLayer>(*this, kScreenZ));
    showFigures(gid::SunKing);
}

// Gives the hero the item, tells the player so, and saves.
void CGamePlayLayer::PlayMessage(Gid item, const std::string& text) {
    hero->stopWalk();
    // DeleteLabel() ignores the OK button while the guard is raised, so the notice could not be
    // closed without this.
    lowerGuard();

    Sprite& box = addItemPanel(*this, item, kItemNoticeZ);
    ShowLabel(box, text, {174, 140}, {272, 104}, 26, kDarkGrey);
    addOkButton(box, [this, &box] { DeleteLabel(box); });

    // The item is received and saved while the notice is still open, so quitting before OK does
    // not lose it.
    receive(item);
    config().SaveConfig();
}

void CGamePlayLayer::DeleteLabel(Node& notice) {
    if (isGuardRaised()) return;
    playSound(SoundClick);
    // The notice must not be touched after this line.
    notice.removeFromParent();
    // The order of the tests matters: while a tutorial is running, the exchange is not reached and
    // tutorialPending stays as it was.
    if (!config().getGameUpgradeEquipmentYinDao() && std::exchange(tutorialPending, false)) {
        GameUpgradeEquipmentYinDao();
    }
}

void CGamePlayLayer::ShowDisappearLabel(const std::string& text, Gid item) {
    Sprite& strip = addPicture(*this, "img_popbg_loot.png", {}, kLootZ, TagLoot);
    // The height is known only once the picture exists, so the strip is made at the origin and
    // then moved.
    strip.setPosition({winCentre().x, strip.height()});
    ShowLabel(strip, text, {188, 26}, {470, 38}, 30);
    addGlowingItem(strip, item, {116, 44});
    schedule<&CGamePlayLayer::DeleteDisappearLabel>(kLootSeconds);
}

// One pop-up at each tick, the oldest first.
void CGamePlayLayer::DeleteDisappearLabel() {
    // With two strips up, the first tick removes the older, the second the newer, and the third
    // finds none and stops the timer.
    if (childByTag(TagLoot) == nullptr) unschedule<&CGamePlayLayer::DeleteDisappearLabel>();
    removeChildByTag(TagLoot);
}

void CGamePlayLayer::RoleLevelUpAction() {
    // A child of the hero, so it moves along with him; the depth of -1 puts it behind him.
    Sprite& banner =
        addPicture(*hero, "LevelUp.png", {hero->width() / 2, hero->height() - 40}, -1, TagLevelUp);
    banner.setScale(0.1F);
    // One hover takes 0.6 s and ends at the height where it began. Five of them after the rise of
    // 0.5 s make 3.5 s until the banner is removed.
    auto hover = act::sequence(act::moveBy(0.3F, {0, 5}), act::moveBy(0.3F, {0, -5}));
    banner.runAction(act::sequence(act::spawn(act::moveBy(0.5F, {0, 60}), act::scaleTo(0.5F, 1)),
                                   act::repeat(std::move(hover), 5),
                                   act::call([this] { RoleLevelUpActionCallBack(); })));
}

Sprite& CGamePlayLayer::addBattleNotice(std::string_view frame, int z) {
    battleNoticeOpen = true;
    Sprite& box = addPicture(*this, frame, winCentre(), z, TagPanel);
    addOkButton(box, [this] { menuCloseOtherCallBack(); });
    return box;
}

void CGamePlayLayer::showDuelNotice() {
    ShowLabelWhite(addBattleNotice(kNoticePanel, 0), config().getGameBattleOverBlack(), {58, 148}, 108);
}

void CGamePlayLayer::showRivalNotice(Gid rival) {
    const std::string text =
        eventXml().text(rival == gid::NightQueen ? "FlOOR90DARKNIGHT" : "FlOOR90DOOMSDAY");
    ShowLabelWhite(addBattleNotice("img_popbg_queen.png", kRivalNoticeZ), text, {48, 120}, 200);
}

void CGamePlayLayer::showGamblerSpeech() {
    // The speech does not go through addBattleNotice(), so it has to raise the flag itself.
    battleNoticeOpen = true;
    addTalkBox(*this, config().getGameBattleOverMonsterName(), config().getGameBattleOverTalk(),
               {.speakerSize = 30, .textSize = 26, .speakerColor = {0, 143, 206}});
}

// The floor takes no more taps: a walk to the stairs would lose the ending.
void CGamePlayLayer::showEndingText() {
    // battleNoticeOpen stays as it is, so this text does not count as a notice that a tap may
    // close; it stands until the timer from afterWin() changes the scene.
    ending = true;
    Sprite& box = addPicture(*this, "img_popbg_talk.png", {winCentre().x, 270}, 0, TagPanel);
    // Centres the 544 wide text: in a picture 600 wide it starts at 28, with 28 left over on the
    // other side.
    addLabel(box, config().getGameOverTalk(), {.size = 30, .box = {544, 120}, .align = Align::Centre},
             {(box.width() - 544) / 2, 95});
}

void CGamePlayLayer::closeBattleNotice() {
    battleNoticeOpen = false;
    removeChildByTag(TagPanel);
}

void CGamePlayLayer::menuCloseOtherCallBack() {
    playSound(SoundClick);
    closeBattleNotice();
}
