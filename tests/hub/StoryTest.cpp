/*
 * Plays the screens that frame the game: the teleport, the opening, the zone introductions and the
 * two endings. The tests put the map number and other state in place before they show a scene that
 * acts on them, then let game time run and tap. Besides what is on show, they follow what is saved
 * and which sheets and pictures stay loaded from one scene to the next.
 */
#include "HubTest.h"
#include "engine/graphics/Caches.h"
#include "hub/CGameFloorIntroduceLayer.h"
#include "hub/CGameGoodEndLayer.h"
#include "hub/CGameHideEndLayer.h"
#include "hub/CGameHomeLayer.h"
#include "hub/CGameIntroduceLayer.h"
#include "hub/CGameTransferLayer.h"
#include "playfield/CGamePlayLayer.h"
#include "shell/CGameBeginLayer.h"
#include "shell/CGamePromptDialogBoxLayer.h"

using engine::audio;
using engine::frameCache;

namespace {

class Story : public HubTest {
protected:
    void openTeleport() {
        // The hub and the first floors of three zones count as visited, while the hero stands on
        // floor 12.
        for (const int floor : {0, 1, 11, 51}) config().getGameMapStructs(floor)->visited = true;
        config().setMapNumber(12);
        game().open<CGameTransferLayer>();
    }
    void flyTo(const char* card) {
        game().press(card);
        game().press("btn_confirm_s1.png");
        game().waitForFade();
    }
    void continueFromTitle() {
        ASSERT_TRUE(isOpen<CGameBeginLayer>());
        game().wait(1);
        game().press("btn_index_continue1.png");
        game().waitForFade();
    }
    // Taps all the while; they count only once the closing picture is there.
    void sitThrough(const char* closingPicture, int seconds) {
        // With 4 seconds the first tap comes at 3.5 and must do nothing; the picture has to be
        // there at 4.1, and the second tap then leads on.
        game().wait(seconds - 0.5);
        tap();
        EXPECT_FALSE(game().shows(closingPicture) || engine::director().isChangingScene());
        game().wait(0.6);
        EXPECT_TRUE(game().shows(closingPicture));
        look(closingPicture);
        tap();
        game().waitForFade();
    }
};

TEST_F(Story, TheTeleportOffersOnlyVisitedZonesAndAsksFirst) {
    openTeleport();
    look("teleport");
    for (const char* locked : {"storey_3_0.png", "storey_11.png"}) game().press(locked);
    EXPECT_FALSE(isOpen<CGamePromptDialogBoxLayer>());

    game().press("storey_2_0.png");
    look("teleport-asks");
    game().press("btn_cancel_s1.png");
    // The choice of floor 11 is noted before the question is answered, but a refusal leaves the
    // hero on floor 12.
    EXPECT_EQ(config().getGameShopTransferNumber(), 11);
    EXPECT_EQ(config().getMapNumber(), 12);

    heroRecord().gold = 4321;
    // The purse takes up the new sum on the next frame.
    game().step();
    ASSERT_TRUE(game().shows("4321"));
    EXPECT_LT(game().find("4321")->boundsInWorld().centre().y, winSize().height) << "the purse is in sight";
    game().press(kClose);
    EXPECT_FALSE(isOpen<CGameTransferLayer>());
    EXPECT_TRUE(config().getGameTransferClose());
}

TEST_F(Story, TheTeleportLeadsToAZoneThroughItsIntroductionAndToTheHubDirectly) {
    openTeleport();
    flyTo("storey_6_0.png");
    EXPECT_TRUE(isOpen<CGameFloorIntroduceLayer>());
    EXPECT_EQ(config().getMapcnt(), 6);
    EXPECT_EQ(saved().getMapNumber(), 51);
    // The door's key names floor 50, the one below, as though the hero had climbed up from it.
    EXPECT_EQ(config().getcsDoorvaluekey() + config().getcsDoorvalue(), "FL050a");

    openTeleport();
    flyTo("storey_0_1.png");
    EXPECT_TRUE(isOpen<CGameHomeLayer>());
    EXPECT_EQ(saved().getMapNumber(), kHubFloor);
}

TEST_F(Story, TheOpeningTakesThreeTapsAndLeavesNothingLoaded) {
    for (const Size window : {kShortWindow, kTallWindow}) {
        start(window);
        game().show(CGameIntroduceLayer::scene);
        for (const char* page : {"beginstory_1", "beginstory_2", "beginstory_3"}) {
            // Ten seconds do not turn a page, so each of the three needs its tap.
            game().wait(10);
            EXPECT_TRUE(game().shows(std::string(page) + ".png"));
            look(page);
            tap();
        }
        game().waitForFade();
        EXPECT_TRUE(isOpen<CGameHomeLayer>());
        EXPECT_FALSE(frameCache().hasSheet("beginstory.plist"));
    }
}

TEST_F(Story, EachIntroductionKeepsOnlyItsOwnZoneLoaded) {
    game().show(CGameHomeLayer::scene);
    for (const Zone& zone : zones()) {
        // Each introduction follows straight on the scene before, so it has to drop the last
        // zone's two sheets as well as load its own.
        config().setMapNumber(zone.firstFloor);
        // Set to false so that the introduction has to turn it back on.
        config().setGameMusicSoundType(false);
        game().show(CGameFloorIntroduceLayer::scene);
        look(engine::format("zone-%02d", zone.number));
        EXPECT_TRUE(config().getGameMusicSoundType());
        EXPECT_FALSE(audio().isMusicPlaying());
        for (const Zone& other : zones()) {
            EXPECT_EQ(frameCache().hasSheet(other.monsterSheet), other.number == zone.number);
            EXPECT_EQ(frameCache().hasSheet(other.tileSheet), other.number == zone.number);
        }
    }
    tap();
    EXPECT_TRUE(isOpen<CGamePlayLayer>());
}

TEST_F(Story, TheGoodEndingOpensTheSecondRound) {
    // One princess is home before the ending, so her absence after Continue shows that the second
    // round starts without her.
    config().homeGids = {1};
    game().show(CGameHomeLayer::scene);
    config().setMapNumber(kGameFinished);
    game().show(CGameGoodEndLayer::scene);
    EXPECT_EQ(audio().music(), "GameEnd.mp3");
    const std::string words = eventXml().child("GOODEND").record("TELL", 1).text();
    // The words come 8 seconds in, bracketed by a look at 7.9 and one at 8.
    game().wait(7.9);
    EXPECT_FALSE(game().shows(words));
    game().wait(0.1);
    EXPECT_TRUE(game().shows(words));
    look("good-ending");
    sitThrough("GoodEndOver.png", 4);
    EXPECT_FALSE(engine::textureCache().contains("GoodEndOver.png"));

    continueFromTitle();
    ASSERT_TRUE(isOpen<CGameHomeLayer>());
    EXPECT_EQ(game().find<CGameHomeLayer>()->figureOf(1), nullptr) << "everybody is to be rescued again";
    EXPECT_TRUE(saved().isRound2);
}

TEST_F(Story, AnEndingOfTheSecondRoundIsShownAgainAtEveryContinue) {
    start(kTallWindow);
    config().startRound2();
    config().setGameReStart(false);
    config().setMapNumber(kGameFinished);
    game().show(CGameHideEndLayer::scene);
    EXPECT_TRUE(game().shows(eventXml().child("SURPRISEEND").text("TELL")));
    look("hidden-ending");
    sitThrough("HideEndOver.png", 8);

    EXPECT_TRUE(saved().isEndGameHide);
    EXPECT_FALSE(config().isEndGameGood);
    // In the second round Continue does not lead to the hub but back to the ending.
    game().show(CGameBeginLayer::scene);
    continueFromTitle();
    EXPECT_TRUE(isOpen<CGameHideEndLayer>());
}

}  // namespace
