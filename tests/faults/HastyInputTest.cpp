// What random input has turned up, each case by itself.

#include "combat/CGameBagLayer.h"
#include "combat/CGameBattleLayer.h"
#include "combat/CGameKuangLayer.h"
#include "engine/core/Clock.h"
#include "hub/CGameHomeLayer.h"
#include "playfield/CGamePlayLayer.h"
#include "shell/AlertLayer.h"
#include "shell/CGameBeginLayer.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shell/NoticePanel.h"
#include "shops/CGameBuyZimGoldLayer.h"
#include "support/FloorPlan.h"
#include "support/ScreenTest.h"

namespace {

using engine::director;
using engine::TouchPhase;

constexpr const char* kBagButton = "btn_main_pack1.png";
constexpr const char* kStrengthenButton = "btn_upgrade1.png";

class HastyInput : public ScreenTest {
protected:
    void enter(int map) {
        config().setMapNumber(map);
        config().buffTS = static_cast<int>(engine::clock::seconds());
        game().show(map == kHubFloor ? CGameHomeLayer::scene : CGamePlayLayer::scene);
    }
    // Two steps from a monster.
    void enterFloor() {
        // The plan has to be provided before enter() shows floor 1. The monster is in column 2 of
        // the only row, which is why the tests tap cell 2, 0.
        provide("FL001.tmx", floorPlan({{gid::None, gid::None, gid::FirstMonster + 1}}));
        enter(1);
    }
    Vec2 placeOf(const char* button) { return game().find<MenuItem>(button)->boundsInWorld().centre(); }
    // Once the buttons have come up long enough to be pressed.
    void pressWithinOneFrame(std::initializer_list<const char*> buttons) {
        game().wait(Menu::kSettleSeconds);
        // All places are looked up before the first touch. That touch may open a screen and take a
        // later button away, and placeOf() would then dereference null.
        std::vector<Vec2> places;
        for (const char* button : buttons) places.push_back(placeOf(button));
        // No frame is run between these touches. Frames come only with the wait below, so the game
        // meets all the presses at once.
        for (const Vec2 at : places) {
            director().touch(TouchPhase::Began, at);
            director().touch(TouchPhase::Ended, at);
        }
        game().wait(0.1);
    }
    template <class Screen>
    bool isOpen() {
        return game().find<Screen>() != nullptr;
    }
};

TEST_F(HastyInput, AButtonThatIsHeldWhileAPopupOpensDoesNothing) {
    enterFloor();
    game().tapCell(2, 0);
    // The finger goes down while the hero is still on his way, and comes up on the same spot once
    // the encounter lies over it.
    director().touch(TouchPhase::Began, placeOf(kBagButton));
    // Without the popup, the release would be a plain press of the bag button, so there is no
    // point in going on.
    ASSERT_TRUE(game().waitUntil([&] { return isOpen<CGameKuangLayer>(); }, 2));
    director().touch(TouchPhase::Ended, placeOf(kBagButton));
    EXPECT_FALSE(isOpen<CGameBagLayer>());
}

TEST_F(HastyInput, NothingOpensBetweenAnEncounterAndItsBattle) {
    enterFloor();
    game().tapCell(2, 0);
    game().wait(1);
    pressWithinOneFrame({"ptgj_btn_1.png", kBagButton});
    EXPECT_TRUE(isOpen<CGameBattleLayer>());
    EXPECT_FALSE(isOpen<CGameBagLayer>());
}

TEST_F(HastyInput, NoPromptLiesHiddenUnderTheCoinScreen) {
    // The sword gives the hero something to strengthen, and with an empty purse the confirmation
    // has to lead to the coin screen.
    heroRecord().swords[0].gid = gid::StoneSword;
    heroRecord().gold = 0;
    enterFloor();
    game().press("btn_main_at1.png");
    game().press(kStrengthenButton);
    // The second press arrives as the coin screen is opening, and must not raise another prompt
    // beneath it.
    pressWithinOneFrame({"btn_confirm_s1.png", kStrengthenButton});
    EXPECT_TRUE(isOpen<CGameBuyZimGoldLayer>());
    EXPECT_FALSE(isOpen<CGamePromptDialogBoxLayer>());
}

TEST_F(HastyInput, AStepOntoTheStairsDoesNotOvertakeTheWayToTheTitle) {
    config().setGame0CengDoor(true);
    provide("FL001.tmx",
            floorPlan({{}, {}, {gid::None, gid::None, gid::None, gid::StairsDownA}}, {{.cell = {0, 2}}}));
    for (const int map : {kHubFloor, 1}) {
        enter(map);
        constexpr Cell kExit{3, 2};
        game().tapCell(kExit.x, kExit.y);
        const Walker& hero = game().find<MapLayer>()->walker();
        // The wait ends once he is on the exit, so that the menu key can get in before the change
        // of map.
        ASSERT_TRUE(game().waitUntil([&] { return hero.cell() == kExit; }));
        game().key(engine::Key::Menu);
        game().press("btn_esc_home1.png");
        game().waitForFade();
        EXPECT_TRUE(isOpen<CGameBeginLayer>()) << map;
        // Had the step still taken effect, the number of another map would be set by now.
        EXPECT_EQ(config().getMapNumber(), map);
    }
}

TEST_F(HastyInput, TheBackKeyStillWorksOnTheTitleAfterADeclinedRestart) {
    config().setGameReStart(false);
    game().show(CGameBeginLayer::scene);
    game().press("btn_index_restart1.png");
    game().press(kNoButton.normal);
    game().key(engine::Key::Back);
    EXPECT_TRUE(isOpen<AlertLayer>());
}

}  // namespace
