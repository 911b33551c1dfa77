/*
 * These tests follow the way from the splash to the title and from there into a new game, a saved
 * floor, an ending or one of the popups. The host's answers decide which buttons and offers
 * appear, so they are set before the title is shown, and the calls it receives are counted.
 * Progress is set in the live configuration, and what must outlast the process is read through
 * saved(). Popups can lie over one another, so many tests check that the lower one gets no taps
 * and that the back key returns to its former owner.
 */
#include "ShellTest.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Caches.h"
#include "engine/storage/Store.h"
#include "hub/CGameGoodEndLayer.h"
#include "hub/CGameHideEndLayer.h"
#include "hub/CGameHomeLayer.h"
#include "hub/CGameIntroduceLayer.h"
#include "playfield/CGamePlayLayer.h"
#include "shell/AlertLayer.h"
#include "shell/AlertLayerYs.h"
#include "shell/CGameLoadingLayer.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shell/CGameRankingLayer.h"
#include "shell/CGameSetUpLayer.h"
#include "shell/CGameShareLayer.h"
#include "shell/CGameStopLayer.h"
#include "shell/childrenLayer.h"
#include "shell/grandsonLayer.h"
#include "shell/logoLayer.h"
#include "shell/mianzeAlert.h"

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kStart = "btn_index_start1.png";
constexpr const char* kContinue = "btn_index_continue1.png";
constexpr const char* kRestart = "btn_index_restart1.png";
constexpr const char* kClearAccount = "btn_index_out1.png";
constexpr const char* kAbout = "Android_guanyu.png";
constexpr const char* kExit = "tuichu_btn_1.png";
constexpr const char* kMore = "Android_gengduo.png";
constexpr const char* kGift = "libao_btn_3.png";
constexpr const char* kDisclaimer = "mianze_btn_1.png";
constexpr const char* kClaim = "button_lq.png";
// In seconds, the unit of the engine's clock.
constexpr int kDay = 86400;

class Title : public ShellTest {
protected:
    void showTitleOfBegunGame() {
        // Must come before the title is shown: it makes the title offer continue and restart in
        // place of start.
        config().setGameReStart(false);
        showTitle();
    }
    void continueGame() {
        showTitleOfBegunGame();
        game().press(kContinue);
    }
    bool giftIsOffered() {
        // The answer stays on for the rest of the test. showTitle() waits a second, which leaves
        // time for the holiday check, and an offer is then seen as an open layer.
        answers["c2d_acSwitch"] = true;
        showTitle();
        return isOpen<childrenLayer>();
    }
};

TEST_F(Title, ChoosesOneOfTwoDesignHeights) {
    // The taller design is for windows more than 1.5 times as high as wide. 720 by 1080 is exactly
    // 1.5 and gets 960, while 640 by 961 is just above it and gets 1136.
    const std::vector<std::pair<Size, float>> cases{
        {{720, 1280}, 1136}, {{480, 800}, 1136}, {{768, 1024}, 960}, {{720, 1080}, 960}, {{640, 961}, 1136}};
    for (const auto& [frame, height] : cases) {
        start(frame);
        EXPECT_EQ(winSize().height, height) << frame.width << "x" << frame.height;
    }
}

TEST_F(Title, FollowsTheSplashAndTheLoadingScreen) {
    for (const Size window : {kShortWindow, kTallWindow}) {
        start(window);
        EXPECT_EQ(audio().music(), "") << "a new process is silent";
        // Counted from the start, the splash is up at 1.4 seconds and the loading screen at 1.6
        // and 3.4. The change to the title is under way at 5.4 and over at 5.6.
        game().wait(1.4);
        EXPECT_TRUE(isOpen<logoLayer>());
        look("splash");
        game().wait(0.2);
        EXPECT_TRUE(isOpen<CGameLoadingLayer>());
        EXPECT_FALSE(director().isChangingScene());
        look("loading");
        game().wait(1.8);
        EXPECT_TRUE(isOpen<CGameLoadingLayer>());
        game().wait(2);
        EXPECT_TRUE(director().isChangingScene());
        game().wait(0.2);
        EXPECT_FALSE(director().isChangingScene());
        EXPECT_TRUE(isOpen<CGameBeginLayer>());
        // The loading picture must be out of the cache once the title is up.
        EXPECT_FALSE(engine::textureCache().contains("GameLoading.png"));
        EXPECT_EQ(audio().music(), "beginmusic.mp3");
    }
}

TEST_F(Title, TellsTheHostAndSavesOnEntry) {
    // Set in the live record only, so finding it through saved() below shows that entering the
    // title saves the game.
    heroRecord().gold = 77;
    // Entering the title turns this setting on again.
    config().setGameMusicSoundType(false);
    showTitle();
    for (const char* method :
         {"c2d_gameNotice", "c2d_HideBanner", "c2d_ShowInterstitialAd", "getCertificationInfo"}) {
        EXPECT_EQ(calls[method], 1) << method;
    }
    EXPECT_TRUE(config().getGameMusicSoundType());
    EXPECT_EQ(saved().hero().gold, 77);
    showTitle();
    EXPECT_EQ(calls["getCertificationInfo"], 2) << "each process asks once";
}

TEST_F(Title, ShowsAVersionLineOfAnyLength) {
    // A long channel name checks that the line is not cut off, and "%s" as the code checks that
    // the host's text is shown as it is and not read as a format.
    answers["c2d_get_umeng_channel"] = std::string(70, 'i');
    answers["c2d_get_game_version"] = std::string("1.2");
    answers["c2d_get_game_code"] = std::string("%s");
    showTitle();
    EXPECT_TRUE(game().shows(std::string(70, 'i') + " v 1.2 (%s)"));
}

TEST_F(Title, LaysOutTheBottomBarAsTheHostAsks) {
    struct Case {
        int operators, showGift, showMore;
        std::map<std::string, float> offsets;
    };
    // With operators 1, an answer of 0 shows the gift or the more button and 1 hides it. With
    // operators 3, the disclaimer and the more button appear although showGift is 0 and showMore
    // is 1. A lone button sits in the middle, and a pair at -100 and 80.
    const std::vector<Case> cases{{3, 0, 1, {{kDisclaimer, -100}, {kMore, 80}}},
                                  {-1, -1, -1, {}},
                                  {1, 1, 0, {{kMore, 0}}},
                                  {1, 0, 1, {{kGift, 0}}},
                                  {1, 0, 0, {{kMore, -100}, {kGift, 80}}}};
    // A copy, because the two buttons that are there in each case are added to it below.
    for (Case each : cases) {
        answers = {{"c2d_getOperators", each.operators},
                   {"c2d_getShowGift", each.showGift},
                   {"c2d_getShowMore", each.showMore}};
        showTitle();
        std::map<std::string, float> offsets;
        for (const char* button : {kAbout, kExit, kMore, kGift, kDisclaimer}) {
            // A button that is not found gets no entry, so comparing the maps also proves that the
            // others are absent.
            if (const auto* item = game().find<MenuItem>(button)) {
                offsets[button] = item->boundsInWorld().centre().x - 320;
            }
        }
        each.offsets.insert({{kAbout, -248}, {kExit, 248}});
        EXPECT_EQ(offsets, each.offsets);
    }
    look("title-bar");
    // This relies on the last case above, which leaves both the gift and the more button on the
    // title.
    for (const auto& [button, method] :
         {std::pair{kMore, "c2d_moregames"}, {kGift, "c2d_toWebView"}, {"隐私政策", "c2d_goYinsi"}}) {
        game().press(button);
        EXPECT_EQ(calls[method], 1) << method;
    }
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Title, EveryPopupFitsBothWindows) {
    // Operators 3 brings the disclaimer button, which is visited below.
    answers = {{"c2d_getOperators", 3},
               {"c2d_get_umeng_channel", std::string("desktop")},
               {"c2d_get_game_version", std::string("1.0.0")},
               {"c2d_get_game_code", std::string("1")}};
    // Each visit ends by closing its popup, so the next button can be reached. The half second
    // lets the popup settle before the look.
    const auto visit = [&](const char* button, const char* name, const char* wayOut) {
        game().press(button);
        game().wait(0.5);
        look(name);
        game().press(wayOut);
    };
    for (const Size window : {kShortWindow, kTallWindow}) {
        start(window);
        // The round before ended with a begun game, which has no start button.
        config().setGameReStart(true);
        showTitle();
        look("title-new");
        visit(kStart, "privacy", kNo);
        visit(kExit, "quit", kNo);
        visit(kAbout, "credits", kClose);
        visit(kDisclaimer, "disclaimer", kClose);
        showTitleOfBegunGame();
        look("title-begun");
        visit(kRestart, "restart", kNo);
        visit(kClearAccount, "clear-account", kNo);
    }
}

TEST_F(Title, ANewGameNeedsTheConsent) {
    showTitle();
    for (const char* hidden : {kContinue, kRestart, kClearAccount}) EXPECT_FALSE(game().shows(hidden));
    game().press(kStart);
    game().wait(0.5);
    // While the consent is open, the back key does not close it and the quit button beneath cannot
    // be reached, but its policy link works. The menu key then closes it without starting a game.
    game().key(Key::Back);
    game().press("隐私政策");
    game().press(kExit);
    EXPECT_EQ(calls["c2d_goYinsi"], 1);
    EXPECT_TRUE(isOpen<AlertLayerYs>());
    EXPECT_FALSE(isOpen<AlertLayer>());
    game().key(Key::Menu);
    EXPECT_FALSE(isOpen<AlertLayerYs>());
    EXPECT_EQ(config().backKeyOwner, KeyOwner::Title);
    EXPECT_THAT(heard(), IsEmpty());

    game().press(kStart);
    game().wait(0.5);
    // Agreeing leads to the hub, marks it as visited, sets the door to "a" of FL000 and lets go of
    // the title's sheet.
    game().press(kYes);
    game().waitForFade();
    EXPECT_TRUE(isOpen<CGameHomeLayer>());
    EXPECT_TRUE(config().getGameMapStructs(0)->visited);
    EXPECT_EQ(config().getcsDoorvaluekey(), "FL000");
    EXPECT_EQ(config().getcsDoorvalue(), "a");
    EXPECT_FALSE(engine::frameCache().hasSheet("fengmian.plist"));
    game().key(Key::Menu);
    EXPECT_TRUE(isOpen<CGameStopLayer>()) << "the consent, which leaves last, must not take the hub's keys";
}

TEST_F(Title, TheBackKeyAsksBeforeQuitting) {
    showTitle();
    game().key(Key::Back);
    EXPECT_TRUE(isOpen<AlertLayer>());
    // Menu only dismisses the alert, whereas a second back key confirms it and ends the game.
    game().key(Key::Menu);
    EXPECT_FALSE(isOpen<AlertLayer>());
    game().key(Key::Back);
    EXPECT_FALSE(director().hasEnded());
    game().key(Key::Back);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Title, TheHostMayDoTheQuitting) {
    // With this answer the host does the quitting: the back key and the quit button each call it
    // once, and neither opens the game's own alert.
    answers["c2d_getExitway"] = 0;
    showTitle();
    game().key(Key::Back);
    game().press(kExit);
    EXPECT_EQ(calls["c2d_exit_game"], 2);
    EXPECT_FALSE(isOpen<AlertLayer>());
    EXPECT_FALSE(director().hasEnded());
}

TEST_F(Title, TheQuitAlertTakesTapsOverTheCredits) {
    showTitle();
    game().press(kAbout);
    // The back key opens the alert even over the credits. The press on the credits' close button
    // must then do nothing, while the alert's own Yes still works.
    game().key(Key::Back);
    game().wait(0.5);
    game().press(kClose);
    EXPECT_TRUE(isOpen<CGameSetUpLayer>());
    game().press(kYes);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Title, TheCreditsAndTheDisclaimerCoverItUntilClosed) {
    answers["c2d_getOperators"] = 3;
    showTitle();
    for (const auto& [opener, closer] :
         {std::pair{kAbout, kClose}, {kAbout, "qqding_btn_1.png"}, {kDisclaimer, kClose}}) {
        game().press(opener);
        // The quit button is covered, so this press opens no alert and makes no sound. The two
        // clicks heard below are those of opening and closing.
        game().press(kExit);
        EXPECT_FALSE(isOpen<AlertLayer>());
        game().press(closer);
        EXPECT_FALSE(isOpen<TitlePicture>());
        EXPECT_THAT(heard(), ElementsAre(kClick, kClick));
    }
    EXPECT_FALSE(engine::textureCache().contains("img_popbg_credits.png"));
    // The picture behind the credits depends on the channel: without an answer this one was not
    // loaded, and with this channel it is.
    answers["c2d_get_umeng_channel"] = std::string("dornel");
    game().press(kAbout);
    EXPECT_TRUE(engine::textureCache().contains("img_popbg_credits.png"));
}

TEST_F(Title, ContinueLeadsToTheSavedFloor) {
    // Zones hold ten floors each, (floor - 1) / 10 + 1: floor 10 is still in zone 1, floor 11 is
    // in zone 2 and floor 100 in zone 10.
    for (const auto& [floor, zone] : {std::pair{1, 1}, {10, 1}, {11, 2}, {100, 10}}) {
        config().setMapNumber(floor);
        config().setcsDoorvalue("b");
        continueGame();
        EXPECT_TRUE(isOpen<CGamePlayLayer>());
        EXPECT_EQ(config().getMapcnt(), zone);
        // The door's key names the number one below the floor, while the door value itself comes
        // through unchanged.
        EXPECT_EQ(config().getcsDoorvaluekey(), floorName(floor - 1));
        EXPECT_EQ(config().getcsDoorvalue(), "b");
    }
    // Floor 0 stands for the hub, which takes FL000 as its key.
    config().setMapNumber(0);
    continueGame();
    EXPECT_TRUE(isOpen<CGameHomeLayer>());
    EXPECT_EQ(config().getcsDoorvaluekey(), "FL000");
}

TEST_F(Title, ContinueAfterTheFinalFightShowsTheEndingThatWasEarned) {
    const auto continueHavingBeaten = [&](Gid rival) {
        // A new game each time keeps the rival of the case before from counting.
        config().NewGame();
        config().setMapNumber(kGameFinished);
        config().setGame90CengBoss(rival);
        continueGame();
    };
    // With no rival beaten there is no ending to show, and the title stays.
    continueHavingBeaten(gid::None);
    EXPECT_TRUE(isOpen<CGameBeginLayer>());
    continueHavingBeaten(gid::NightQueen);
    EXPECT_TRUE(isOpen<CGameGoodEndLayer>());
    continueHavingBeaten(gid::SunKing);
    EXPECT_TRUE(isOpen<CGameHideEndLayer>());
}

TEST_F(Title, ContinueAfterAnEndingStartsTheSecondRoundButNoThird) {
    config().setMapNumber(kGameFinished);
    // An ending already reached makes continue begin the second round, from floor 0, instead of
    // showing the ending again.
    config().reachHiddenEnding();
    continueGame();
    EXPECT_TRUE(isOpen<CGameHomeLayer>());
    EXPECT_TRUE(saved().isRound2);
    EXPECT_EQ(config().getMapNumber(), 0);

    // In the second round, continue shows whichever ending was reached last and starts nothing
    // new.
    config().reachHiddenEnding();
    continueGame();
    EXPECT_TRUE(isOpen<CGameHideEndLayer>());
    config().reachGoodEnding();
    continueGame();
    EXPECT_TRUE(isOpen<CGameGoodEndLayer>());
}

TEST_F(Title, ARestartAsksAndKeepsOnlyGoldAndWholeFactors) {
    for (const char* button : {kRestart, kClearAccount}) {
        config().setMapNumber(42);
        heroRecord().gold = 1234;
        heroRecord().level = 9;
        // 1.5 must come back as 1 after the restart, while the 2 set below is whole already and
        // stays.
        config().setGameEXP(1.5F);
        config().setGameGOLD(2);
        config().setGameBlueKeyNumber(3);
        showTitleOfBegunGame();
        EXPECT_FALSE(game().shows(kStart));
        game().press(button);
        // Both buttons ask first, but only the restart button asks with this text.
        EXPECT_EQ(game().shows(eventXml().text("RESTART")), button == kRestart);
        game().press(kNo);
        EXPECT_EQ(config().backKeyOwner, KeyOwner::Title) << "the title's back key works again";
        EXPECT_EQ(config().getMapNumber(), 42);
        // The keys are gone even though the answer was No, while the floor is kept.
        EXPECT_EQ(config().getGameBlueKeyNumber(), 0);

        game().press(button);
        // Drops the clicks made so far, so that only the sound of Yes is compared.
        heard();
        game().press(kYes);
        EXPECT_THAT(heard(), ElementsAre("begingame.wav"));
        EXPECT_TRUE(isOpen<CGameIntroduceLayer>());
        // Reads back the saved game, so the restart has to be written and not just applied in
        // memory.
        CGameConfig& state = saved();
        EXPECT_EQ(state.getMapNumber(), 0);
        EXPECT_EQ(state.hero().level, 1);
        EXPECT_EQ(state.hero().gold, 1234);
        EXPECT_EQ(state.getGameEXP(), 1);
        EXPECT_EQ(state.getGameGOLD(), 2);
    }
}

TEST_F(Title, TheHolidayGivesOneGiftADayForSevenDays) {
    showTitle();
    EXPECT_FALSE(isOpen<childrenLayer>()) << "the host's switch is off";
    for (int day = 0; day < 7; ++day) {
        const int before = heroRecord().gold;
        ASSERT_TRUE(giftIsOffered()) << day;
        // Claiming pays one of five sums, saves the hero's gold at once and adds one to the stored
        // count.
        game().press(kClaim);
        const int gift = saved().hero().gold - before;
        EXPECT_THAT(gift, AnyOf(30, 50, 80, 100, 300));
        EXPECT_EQ(engine::store().getInt("mubao"), day + 1);
        // A second visit on the same day must offer nothing; the skipped day then opens the next
        // offer.
        EXPECT_FALSE(giftIsOffered()) << day;
        game().skipTime(kDay);
    }
    // A day has passed since the seventh gift, so it is the count, not the date, that ends the
    // offers.
    EXPECT_FALSE(giftIsOffered());
}

TEST_F(Title, TheHolidayToleratesAClockSetBackByLessThanADay) {
    const auto firstRun = engine::clock::seconds();
    showTitle();
    // Half a day before the first run still counts as inside the holiday, while two days before
    // does not. The gift is never claimed here, so the second refusal is due to the clock alone.
    engine::clock::set(firstRun - kDay / 2);
    EXPECT_TRUE(giftIsOffered());
    engine::clock::set(firstRun - 2 * kDay);
    EXPECT_FALSE(giftIsOffered());
}

TEST_F(Title, TheGiftCannotBeClaimedAgainBehindThePrize) {
    ASSERT_TRUE(giftIsOffered());
    // The place is kept because the same spot is tapped again later, whatever the button shows by
    // then.
    const Vec2 claim = game().find(kClaim)->boundsInWorld().centre();
    game().tap(claim);
    const int gold = heroRecord().gold;
    // This button belongs to the popup beneath the prize, so pressing it must close neither of
    // them.
    game().press("hd_bg_close.png");
    EXPECT_TRUE(isOpen<grandsonLayer>());
    game().key(Key::Back);
    EXPECT_FALSE(isOpen<grandsonLayer>());
    // The back key goes back one layer at a time: from the prize to the holiday, and from there to
    // the title, without opening the quit alert.
    EXPECT_EQ(config().backKeyOwner, KeyOwner::Holiday);
    game().tap(claim);
    EXPECT_EQ(heroRecord().gold, gold);
    game().key(Key::Back);
    EXPECT_FALSE(isOpen<childrenLayer>());
    EXPECT_FALSE(isOpen<AlertLayer>());
    EXPECT_EQ(config().backKeyOwner, KeyOwner::Title);
}

TEST_F(Title, ConfirmingThePrizeClosesBothPopups) {
    for (const Size window : {kShortWindow, kTallWindow}) {
        // The gift claimed in the first window would otherwise stand in the way of the second. The
        // flag has to be flushed before start(), which begins a new process.
        engine::store().setBool("sexday", false);
        engine::store().flush();
        start(window);
        ASSERT_TRUE(giftIsOffered());
        look("holiday");
        game().press(kClaim);
        game().wait(0.5);
        look("prize");
        game().press(kOk);
        EXPECT_FALSE(isOpen<childrenLayer>());
        EXPECT_EQ(config().backKeyOwner, KeyOwner::Title);
    }
}

TEST_F(Title, TheRankingAndShareScreensLeadBackToIt) {
    // Each screen is paired with a different window, so both sizes are looked at in two rounds.
    for (const auto& [scene, window] :
         {std::pair{&CGameRankingLayer::scene, kShortWindow}, {&CGameShareLayer::scene, kTallWindow}}) {
        start(window);
        game().show(scene);
        look("way-back");
        game().press("NewGame.png");
        EXPECT_TRUE(isOpen<CGameBeginLayer>());
    }
}

}  // namespace
