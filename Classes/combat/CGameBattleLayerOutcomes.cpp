// What follows a decided fight: rewards, the level-up, the popups and the ways on from a defeat.
#include "combat/CGameBattleLayer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/graphics/Caches.h"
#include "hub/CGameHomeLayer.h"
#include "platform/Vorlix_android.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shell/NoticePanel.h"
#include "state/Hero.h"
#include "widgets/CGameAudio.h"
#include "widgets/DialogueBoxes.h"
#include "widgets/DigitFonts.h"
#include "widgets/FileButton.h"
#include "widgets/Guard.h"

namespace {

constexpr int TagNumber = 1000;
constexpr int kNumberZ = 2;
constexpr int kPopupZ = 100;
constexpr int kLosePopupZ = 101;
// Above the defeat popup, which stays open underneath.
constexpr int kPromptZ = 200;
constexpr float kButtonY = 76;
constexpr float kPopupAfter = 1;
constexpr float kClosesAfterVideo = 1;

constexpr const char* kReviveSpawn = "z";  // the hub's spawn letter for a beaten hero

constexpr ButtonLook kNoVideoButton = fileButton("anniu_1.png", "anniu_2.png");
constexpr ButtonLook kVideoButton = fileButton("anniu_3.png", "anniu_4.png");
constexpr ButtonLook kHomeButton{"btn_back_s1.png", "btn_back_s2.png"};
constexpr ButtonLook kReviveButton{"btn_use1.png", "btn_use1.png"};

// Both strips draw the colon as a plus.
void ShowGoldNumber(Node& popup, int amount, Vec2 at) {
    addDigits(popup, ":" + std::to_string(amount), digit_font::GoldWon, at, kNumberZ, TagNumber);
}

void ShowExpNumber(Node& popup, int amount, Vec2 at) {
    addDigits(popup, ":" + std::to_string(amount), digit_font::ExpWon, at, kNumberZ, TagNumber);
}

void ShowLevelUPLabel(Node& popup, int level, Vec2 at) {
    addDigits(popup, twoDigits(level), digit_font::LevelUp, at, 0, TagNumber);
}

// onEnter paused the music for the fight. It stays silent if the setting says so.
void resumeMusic() {
    if (!config().getGamePauseMusicSound()) engine::audio().resumeMusic();
}

void heal() {
    heroRecord().hp = heroRecord().hpMax;
}

void MenuBackHomeCallBack() {
    CGameConfig& state = config();
    playSound(SoundClick);
    lowerGuard();
    state.setGameHomeRevive(true);
    state.setGameTouchPoint({0, 0});
    // The floor, the door and its key are all set before the hub's scene is created at the end.
    state.setMapNumber(kHubFloor);
    state.setcsDoorvalue(kReviveSpawn);
    state.setcsDoorvaluekey(state.getGameMapStructs(kHubFloor)->name);
    state.setMapcnt(0);
    engine::frameCache().removeSheet(zones().back().monsterSheet);
    engine::frameCache().removeSheet(zones().back().tileSheet);
    heal();
    fadeToScene(CGameHomeLayer::scene());
}

}  // namespace

// Stops the fight and tells the floor how it went.
void CGameBattleLayer::BattleCallBack(bool won) {
    unschedule<&CGameBattleLayer::update>();
    unschedule<&CGameBattleLayer::RoleATTBiaoJi>();
    inputLocked = true;
    engine::audio().stopEffect(CGameAudio::GetInstance()->battleEffectId);
    config().setGameBattleWinLose(won);
}

void CGameBattleLayer::win() {
    BattleCallBack(true);
    // Written before payReward, which ends by saving the state.
    heroRecord().hp = heroHp;
    payReward();
    // The reward is already booked during this second; only the popup waits.
    scheduleOnce<&CGameBattleLayer::CloseLayer>(kPopupAfter);
}

// Runs once for the victory and a second time after a watched video, which doubles the reward.
void CGameBattleLayer::payReward() {
    SGameRole& hero = heroRecord();
    hero.exp = withReward(hero.exp, monster_.exp, config().getGameEXP());
    hero.gold = withGoldReward(hero.gold, monster_.gold, config().getGameGOLD());
    config().SaveConfig();
}

// The floor gives the hero his new level's stats when it sees the flag.
void CGameBattleLayer::CloseLayer() {
    // This removes the stage and the timing bar too. Their pointers are not reset, so nothing may
    // use them from here on.
    removeAllChildren();
    SGameRole& hero = heroRecord();
    if (earnsLevel(hero.level, hero.exp, hero.needExp)) {
        playSound(SoundLevelUp);
        // What is left over counts towards the next level: 130 with 100 needed leaves 30. One call
        // grants a single level, and maxLevel is the ceiling.
        hero.exp -= hero.needExp;
        hero.level = std::min(hero.level + 1, hero.maxLevel);
        config().setGameRoleLevelUp(true);
        // The level-up popup takes the place of the win popup, so a fight that brings a level
        // shows no rewards and offers no video.
        LevelUpLayer();
        return;
    }
    if (hero.level < kTopLevel) playSound(SoundWin);
    showWinPopup();
}

void CGameBattleLayer::showWinPopup() {
    Sprite& popup = addPanel(kNoticePanel, kPopupZ);
    const float width = popup.width();
    addPicture(popup, "win_title_1.png", {width / 2, 316});
    addRewards(popup);
    if (Vorlix_android::c2d_canshowTV()) {
        addButton(popup, kNoVideoButton, {width * 0.28F, kButtonY}, [this] { MenuCallBack(); });
        addButton(popup, kVideoButton, {width * 0.72F, kButtonY}, [this] { showTvCallBack(); });
    } else {
        addButton(popup, kOkButton, {width / 2, kButtonY}, [this] { MenuCallBack(); });
    }
    Vorlix_android::c2d_ShowBanner();
}

// The dropped item is only pictured: the floor hands it over.
void CGameBattleLayer::addRewards(Node& popup) const {
    const bool drops = monster_.dropItem != gid::None;
    // Starting from 0 gives the gain alone, where payReward starts from what the hero owns.
    const int monsterExp = withReward(0, monster_.exp, config().getGameEXP());
    // Without a dropped item, coin and experience share one row. With one, they are stacked beside
    // its plate.
    const int monsterGold = withReward(0, monster_.gold, config().getGameGOLD());
    addPicture(popup, "img_win_coin.png", drops ? Vec2{242, 172} : Vec2{276, 192});
    addPicture(popup, "img_win_exp.png", drops ? Vec2{242, 220} : Vec2{86, 192});
    ShowExpNumber(popup, monsterExp, drops ? Vec2{276, 204} : Vec2{120, 176});
    ShowGoldNumber(popup, monsterGold, drops ? Vec2{276, 148} : Vec2{310, 176});
    if (!drops) return;
    Sprite& plate = addItemPlate(popup);
    addGlowingItem(plate, monster_.dropItem, plate.size().centre());
}

void CGameBattleLayer::LevelUpLayer() {
    // Without a record for the level, the popup shows the default values and can still be closed.
    const LevelStats gains = FindPLAYERXML().value_or(LevelStats{});
    Sprite& popup = addPanel("img_popbg_levelup.png", kPopupZ);
    // CloseLayer has already raised the level, so this is the new one.
    ShowLevelUPLabel(popup, heroRecord().level, {140, 152});
    // The number helpers of the win popup serve here for stats: HP in the gold digits, attack and
    // defence in those for experience.
    ShowGoldNumber(popup, gains.hp, {376, 264});
    ShowExpNumber(popup, gains.att, {376, 208});
    ShowExpNumber(popup, gains.def, {376, 152});
    addButton(popup, kOkButton, {popup.width() / 2, kButtonY}, [this] { MenuCallBackupLevel(); });
}

// The popup stays open during a video, so its buttons can be pressed again; the fight counts once.
void CGameBattleLayer::reportVictory() {
    lowerGuard();
    playSound(SoundClick);
    resumeMusic();
    // exchange sets the flag and returns its old value, so only the first press gets past this
    // line. The sound and the music above follow every press.
    if (std::exchange(victoryReported_, true)) return;
    ++heroRecord().battlesWon;
    config().setGameCloseTalk(true);
    config().setGameCloseTalkOther(true);
    config().setGameBattleOverTalkBool(true);
}

void CGameBattleLayer::MenuCallBack() {
    reportVictory();
    close();
}

void CGameBattleLayer::MenuCallBackupLevel() {
    // The advertisement is requested before MenuCallBack closes the layer, and is judged by the
    // new level.
    if (interstitialDue(heroRecord().level, Vorlix_android::c2d_levelShow())) {
        Vorlix_android::c2d_ShowInterstitialAd();
    }
    MenuCallBack();
}

// A video that was broken off may be asked for again.
void CGameBattleLayer::showTvCallBack() {
    if (video_ == Video::Paid) return;
    // Set before the video is requested, because showTVOver ignores a notification that arrives in
    // any other state.
    video_ = Video::Asked;
    Vorlix_android::c2d_showTV();
    reportVictory();
}

void CGameBattleLayer::showTVOver() {
    // A notification that was not asked for, or one that comes twice, pays nothing.
    if (video_ != Video::Asked) return;
    video_ = Video::Paid;
    payReward();
    scheduleOnce<&CGameBattleLayer::battlrdlelay>(kClosesAfterVideo);
}

// The hero's record is refilled before the popup appears, so it no longer holds 0 HP while the
// player chooses. The heroHp of this fight stays at zero.
void CGameBattleLayer::lose() {
    BattleCallBack(false);
    heal();
    LoseCallBack();
}

void CGameBattleLayer::LoseCallBack() {
    removeAllChildren();
    playSound(SoundLose);
    Sprite& popup = addPanel(kNoticePanel, kLosePopupZ);
    addPicture(popup, "lose_title_1.png", {popup.width() / 2, 278});
    addButton(popup, kHomeButton, {124, kButtonY}, MenuBackHomeCallBack);
    addButton(popup, kReviveButton, {336, kButtonY}, [this] { MenuRoleReviveCallBack(); });
}

// The monster stays where it is, and can be fought again.
void CGameBattleLayer::MenuRoleReviveCallBack() {
    lowerGuard();
    const bool crossUsed = takeFromBag(gid::Cross);
    // A cross taken from an entry of one leaves a count of 0, and such entries are dropped here.
    std::erase_if(heroRecord().items, [](SItems entry) { return entry.count == 0; });
    if (!crossUsed) {
        playSound(SoundClick);
        setGamePromptDialogBoxLayer(&openPromptBox(*this, box_code::NoCross, kPromptZ));
        return;
    }
    resumeMusic();
    playSound(SoundFuHuo);
    heal();
    config().setGameCloseTalk(true);
    close();
}
