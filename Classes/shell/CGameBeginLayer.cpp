/*
 * Builds the title from a background with the main buttons and a bottom bar, asking the state and
 * the host which buttons to show. init does the building, and onEnter then starts the music and
 * saves. Starting a game leads through a consent box, while continuing and restarting go to the
 * scene switcher. The back key and the exit button share endGame, and a one-off timer looks for a
 * holiday gift shortly after building.
 */
#include "shell/CGameBeginLayer.h"

#include "engine/graphics/Caches.h"
#include "platform/RealNameSystem.h"
#include "platform/Vorlix_android.h"
#include "shell/AlertLayer.h"
#include "shell/AlertLayerYs.h"
#include "shell/CGameSceneMng.h"
#include "shell/CGameSetUpLayer.h"
#include "shell/HolidayEvent.h"
#include "shell/childrenLayer.h"
#include "shell/mianzeAlert.h"
#include "widgets/CGameAudio.h"
#include "widgets/FileButton.h"

namespace {

// Above the credits and the disclaimer, which open at 0.
constexpr int kAlertZ = 1000;
constexpr int kPageTag = 1;  // the credits or the disclaimer
constexpr float kBarButtonY = 47;

constexpr ButtonLook kStartButton{"btn_index_start1.png", "btn_index_start2.png"};
constexpr ButtonLook kContinueButton{"btn_index_continue1.png", "btn_index_continue2.png"};
constexpr ButtonLook kRestartButton{"btn_index_restart1.png", "btn_index_restart2.png"};
constexpr ButtonLook kClearAccountButton = fileButton("btn_index_out1.png", "btn_index_out2.png");
constexpr ButtonLook kAboutButton = fileButton("Android_guanyu.png", "Android_guanyu.png");
constexpr ButtonLook kExitButton = fileButton("tuichu_btn_1.png", "tuichu_btn_2.png");
constexpr ButtonLook kMoreButton = fileButton("Android_gengduo.png", "Android_gengduo.png");
constexpr ButtonLook kGiftButton = fileButton("libao_btn_3.png", "libao_btn_4.png");
constexpr ButtonLook kDisclaimerButton = fileButton("mianze_btn_1.png", "mianze_btn_2.png");

// `offset` is from the middle of the bar.
void addBarButton(Node& bar, const ButtonLook& look, float offset, MenuItem::Callback callback) {
    addButton(bar, look, {bar.width() / 2 + offset, kBarButtonY}, std::move(callback));
}

}  // namespace

std::unique_ptr<Scene> CGameBeginLayer::scene() {
    return engine::sceneOf<CGameBeginLayer>();
}

// Runs before init, so the detection is over when the screen is laid out.
CGameBeginLayer::CGameBeginLayer() {
    config().detectDevice();
}

void CGameBeginLayer::init() {
    constexpr float kHolidayCheckDelay = 0.5F;
    config().backKeyOwner = KeyOwner::Title;
    config().ClearMemory();
    engine::textureCache().logContents();
    // The sheets go in before addMainButtons, whose looks name sheet frames and not files.
    engine::frameCache().addSheet("bag_y.plist");
    Vorlix_android::c2d_gameNotice();
    engine::frameCache().addSheet("fengmian.plist");

    Sprite& background = addPictureFile(*this, "fm_background.png", winCentre());
    Sprite& bar = addPictureFile(*this, "Android_downBg.png", {winCentre().x, 0});
    bar.setAnchor(kFootAnchor);
    addMainButtons(background);
    Vorlix_android::c2d_HideBanner();
    addBottomButtons(bar);
    addInMenu(bar, makePrivacyLink(kWhite), {background.width() - 140, 110});

    engine::log("要进入六一儿童节啊");
    scheduleOnce<&CGameBeginLayer::liuyi>(kHolidayCheckDelay);
    addVersionLine();
    setKeypadEnabled(true);
    if (Vorlix_android::c2d_get_canShowInterstitialAd() == 1) Vorlix_android::c2d_ShowInterstitialAd();
    RealNameSystem::RealName();
}

void CGameBeginLayer::addMainButtons(Node& background) {
    // What is hidden is the button's parent, a holder between it and the background, so hiding one
    // button leaves the others in sight.
    const auto add = [&](const ButtonLook& look, float y, bool shown, MenuItem::Callback callback) {
        addButton(background, look, {background.width() / 2, y}, std::move(callback))
            .parent()
            ->setVisible(shown);
    };
    // GameReStart also tells that there is no game to continue: true shows Start alone, false
    // shows Continue, Restart and account clearing.
    const bool begun = !config().getGameReStart();
    add(kStartButton, 432, !begun, [this] { newGame(); });
    add(kContinueButton, 492, begun, CGameSceneMng::MenuGoOnGameCallBack);
    add(kRestartButton, 354, begun, [this] { CGameSceneMng::MenuIntroduceCallBack(*this); });
    add(kClearAccountButton, 614, begun, [this] { CGameSceneMng::MenuIntroduceCallBack2(*this); });
}

void CGameBeginLayer::addBottomButtons(Node& bar) {
    addBarButton(bar, kAboutButton, -248, [this] { UsMenuCallBack(); });
    addBarButton(bar, kExitButton, 248, [this] { endGame(); });
    addHostButtons(bar);
}

void CGameBeginLayer::addHostButtons(Node& bar) {
    constexpr int kOperatorWithDisclaimer = 3;
    constexpr float kLeft = -100;
    constexpr float kRight = 80;
    const int operators = Vorlix_android::c2d_getOperators();
    // The host answers 0 for a button that it wants.
    const bool gift = Vorlix_android::c2d_getShowGift() == 0;
    const bool more = Vorlix_android::c2d_getShowMore() == 0;

    // For this operator the answers about the gift and the More button don't count: the bar gets
    // the disclaimer and More at fixed places.
    if (operators == kOperatorWithDisclaimer) {
        addBarButton(bar, kDisclaimerButton, kLeft, [this] { UsMianzeCallBack(); });
        addBarButton(bar, kMoreButton, kRight, openshowmore);
        return;
    }
    // A button that is alone stands in the middle. With both on a bar 640 wide, More is at 320 -
    // 100 = 220 and the gift at 320 + 80 = 400.
    if (more) addBarButton(bar, kMoreButton, gift ? kLeft : 0, openshowmore);
    if (gift) addBarButton(bar, kGiftButton, more ? kRight : 0, openWebview);
}

void CGameBeginLayer::addVersionLine() {
    // Channel "abc", version "1.2" and code "7" give "abc v 1.2 (7)". The label's top right corner
    // is pinned to the window's, so a longer line grows to the left.
    std::string line = Vorlix_android::c2d_get_umeng_channel();
    line += " v " + Vorlix_android::c2d_get_game_version();
    line += " (" + Vorlix_android::c2d_get_game_code() + ")";
    addLabel(*this, line, {.anchor = {1, 1}, .font = kPlainFont}, {winSize().width, winSize().height});
}

void CGameBeginLayer::onEnter() {
    config().backKeyOwner = KeyOwner::Title;
    Layer::onEnter();
    config().setGameMusicSoundType(true);
    playMusic(MusicBegin, music_key::Title);
    config().SaveConfig();
}

void CGameBeginLayer::onExit() {
    // Only the title's own sheet is dropped; bag_y.plist, which init adds too, is left alone here.
    engine::textureCache().remove("fengmian.png");
    engine::frameCache().removeSheet("fengmian.plist");
    Layer::onExit();
}

void CGameBeginLayer::keyBackClicked() {
    // Without this test, a press meant for another owner, such as the open alert, would start the
    // exit here as well.
    if (config().backKeyOwner != KeyOwner::Title) return;
    engine::log("返回");
    endGame();
}

void CGameBeginLayer::keyMenuClicked() {
    engine::log("菜单");
}

void CGameBeginLayer::newGame() {
    // Nothing starts yet: the box's confirmation calls MenuNewGameCallBack.
    openModal<AlertLayerYs>(*this, kAlertZ);
}

void CGameBeginLayer::endGame() {
    // On 0 the host's exit call takes over without the alert, so the question appears only for
    // other answers.
    if (Vorlix_android::c2d_getExitway() == 0) return Vorlix_android::c2d_exit_game();
    // The back key also gets here from the credits and the disclaimer, which would swallow the alert's taps.
    const bool overPage = childByTag(kPageTag) != nullptr;
    // Touches go to the lower number first, so one less than the page's priority puts the alert
    // ahead of it.
    addChild(make<AlertLayer>(overPage ? touch_priority::TitlePicture - 1 : touch_priority::Alert), kAlertZ);
}

void CGameBeginLayer::UsMenuCallBack() {
    playSound(SoundClick);
    // endGame finds the open page by this tag; a page opened without it would keep the alert's
    // taps.
    setGameSetUpLayer(&openModal<CGameSetUpLayer>(*this, 0, kPageTag));
}

void CGameBeginLayer::UsMianzeCallBack() {
    playSound(SoundClick);
    openModal<mianzeAlert>(*this, 0, kPageTag);
}

void CGameBeginLayer::openshowmore() {
    Vorlix_android::c2d_moregames();
}

void CGameBeginLayer::openWebview() {
    Vorlix_android::c2d_toWebView();
}

void CGameBeginLayer::GoYinSiWeb() {
    Vorlix_android::c2d_goYinsi();
}

void CGameBeginLayer::liuyi() {
    engine::log("六一儿童节啊");
    holiday::beginOnFirstRun();
    const bool daily = holiday::isGiftDue();
    const bool on = Vorlix_android::getActivityswitch();
    engine::log("六一儿童节啊can1");
    // Both the host's switch and a due gift are needed, so setTreasure receives true whenever the
    // popup opens.
    if (on && daily) openModal<childrenLayer>(*this).setTreasure(daily);
}
