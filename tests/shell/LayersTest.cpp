/*
 * These tests drive the pause screen, the hints, the poster, the mask and the scroll layer through
 * taps, keys and frames, and then read the layers, the host calls and the owner of the back key. A
 * button that counts its presses is often laid beneath or inside a layer, so that a tap that gets
 * through shows up as a number. The scroll tests hand touches over directly, which keeps movement
 * under the finger apart from movement made by later frames.
 */
#include <set>

#include "ShellTest.h"
#include "shell/CGameMenu.h"
#include "shell/CGameStopLayer.h"
#include "shell/MaskLayer.h"
#include "shell/PopUpBox.h"
#include "shell/TipsLayer.h"
#include "shell/VorlixScrollLayer.h"
#include "shops/CGameBuyZimGoldLayer.h"

using engine::TouchPhase;

namespace {

class Layers : public ShellTest {
protected:
    // A button that counts its presses.
    std::unique_ptr<MenuItem> counter(Vec2 at) {
        auto item = makeButton(kCloseButton, [this] { ++presses; });
        item->setPosition(at);
        return item;
    }
    void addCounter(Node& parent, Vec2 at) { addInMenu(parent, counter(at), at); }

    // Moves the finger upwards by each step, and lets go, without a frame passing.
    static void drag(Vec2 at, const std::vector<float>& steps) {
        // No frame runs between these touches, so a position read straight after the drag comes
        // from the moves alone, and any glide starts with the next step().
        director().touch(TouchPhase::Began, at);
        for (const float step : steps) {
            at.y += step;
            director().touch(TouchPhase::Moved, at);
        }
        engine::touchDispatcher().dispatch(TouchPhase::Ended, at);
    }
    VorlixScrollLayer& openScrollLayer() {
        auto& list = game().open<VorlixScrollLayer>();
        // Content of 1500 in a window of 500 leaves 1000 units of travel, so the glide tests end
        // well short of the upper bound.
        list.setContentHeight(1500);
        list.setWindowHeight(500);
        list.setViewSize({{0, 160}, {640, 800}});
        return list;
    }

    int presses = 0;
};

TEST_F(Layers, ThePauseScreenRemembersThatSoundIsOff) {
    game().open<CGameStopLayer>();
    look("pause");
    game().press("btn_echoon.png");
    EXPECT_TRUE(game().shows("btn_echooff.png"));
    game().press(kClose);
    EXPECT_EQ(config().backKeyOwner, KeyOwner::Map);

    // The new start must find the setting that was changed above, so the title comes up without
    // music.
    start(kTallWindow);
    showTitle();
    EXPECT_FALSE(audio().isMusicPlaying());
    game().open<CGameStopLayer>();
    look("pause");
    game().press("btn_echooff.png");
    EXPECT_FALSE(config().getGamePauseMusicSound());
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(Layers, TheBackKeyClosesThePauseScreenWithItsCoinScreen) {
    // The counter lies under the pause screen. The tap must not reach it, and the menu key must
    // leave the pause screen open, or its coin button could not be pressed next.
    addCounter(game().open<Layer>(), {40, 40});
    game().open<CGameStopLayer>();
    game().tap({40, 40});
    game().key(Key::Menu);
    EXPECT_EQ(presses, 0);
    game().press("btn_esc_store1.png");
    EXPECT_TRUE(isOpen<CGameBuyZimGoldLayer>());
    game().key(Key::Back);
    EXPECT_FALSE(isOpen<CGameStopLayer>());
    EXPECT_FALSE(isOpen<CGameBuyZimGoldLayer>());
    EXPECT_EQ(config().backKeyOwner, KeyOwner::Map);
}

TEST_F(Layers, ThePauseScreenLeadsToTheTitle) {
    game().open<CGameStopLayer>();
    game().press("btn_esc_home1.png");
    game().waitForFade();
    EXPECT_TRUE(isOpen<CGameBeginLayer>());
    EXPECT_EQ(calls["c2d_Show360Ad"], 1);
    EXPECT_EQ(config().backKeyOwner, KeyOwner::Title);
}

TEST_F(Layers, HintsComeOneAtATimeAndNeverTwiceRunning) {
    const auto& tips = game().open<TipsLayer>();
    std::set<std::string> seen;
    // The first hint is compared with this text, and each later one with the hint before it.
    std::string last = "使用飞羽可以立即回到前厅,真心方便。";
    for (int i = 0; i < 150; ++i) {
        // One round takes 3 + 4.5 + 0.5 = 8 seconds: the hint is fully opaque at 3, gone by 7.5,
        // and the next round starts at 8.
        game().wait(3);
        ASSERT_EQ(tips.children().size(), 1U);
        const Node& hint = *tips.children().front();
        EXPECT_EQ(hint.opacity(), 255);
        EXPECT_LE(hint.width(), 640);
        EXPECT_NE(hint.content(), last);
        // insert() gives the element's place whether or not the text was new, so last is right for
        // repeated hints too.
        last = *seen.insert(hint.content()).first;
        if (i == 0) look("hint");
        game().wait(4.5);
        EXPECT_TRUE(tips.children().empty());
        game().wait(0.5);
    }
    EXPECT_EQ(seen.size(), 16U);
}

TEST_F(Layers, ThePosterTakesNoTapInItsFirstSecond) {
    for (const Size window : {kShortWindow, kTallWindow}) {
        start(window);
        calls.clear();
        addCounter(game().open<Layer>(), winCentre());
        game().open<PopUpBox>();
        game().wait(0.9);
        // This press comes at 0.9 seconds and must do nothing. At 1.1 seconds a tap in the corner
        // still leaves the poster open, and only the press on the picture closes it.
        game().press("towerper.png");
        game().wait(0.2);
        game().tap({2, 2});
        ASSERT_TRUE(isOpen<PopUpBox>());
        look("poster");
        game().press("towerper.png");
        EXPECT_FALSE(isOpen<PopUpBox>());
        EXPECT_EQ(calls["everyDayPopBox"], 1);
        EXPECT_EQ(presses, 0);
        EXPECT_EQ(config().backKeyOwner, KeyOwner::Title);
    }
}

TEST_F(Layers, AMaskLetsOnlyItsOwnMenusBeTouched) {
    auto& floor = game().open<Layer>();
    addCounter(floor, {100, 100});
    auto mask = MaskLayer::create();
    addCounter(*mask, {300, 300});
    floor.addChild(std::move(mask));
    game().tap({100, 100});
    EXPECT_EQ(presses, 0);
    game().tap({300, 300});
    EXPECT_EQ(presses, 1);
}

TEST_F(Layers, AScrollLayerGlidesOnAtTheMeanOfItsLastTenMoves) {
    auto& list = openScrollLayer();
    // The moves are averaged over ten places even when there are fewer: (40 + 60) / 10 = 10 for
    // the first frame. Each frame then keeps 95 percent of the speed, so the second adds 9.5.
    drag({320, 100}, {40, 60});
    EXPECT_EQ(list.position().y, 100);
    game().step();
    EXPECT_EQ(list.position().y, 110);
    game().step();
    EXPECT_EQ(list.position().y, 119.5F);
    game().wait(3);
    // After 59 frames the glide has covered about 190.3, and the next step would be 0.485, which
    // is below the limit of 0.5.
    EXPECT_NEAR(list.position().y, 290.3, 0.1) << "it stops below half a unit a frame";

    list.setY(0);
    drag({320, 100}, {100});
    game().tap({320, 100});
    game().wait(1);
    EXPECT_EQ(list.position().y, 100) << "a tap stops the glide";
    drag({320, 790}, {100});
    game().wait(1);
    EXPECT_EQ(list.position().y, 100) << "a move outside the view does not count";
}

TEST_F(Layers, AScrollLayerReturnsToItsBounds) {
    auto& list = openScrollLayer();
    struct Case {
        float content, move, rest;
    };
    // The upper bound is content less window, 600 - 500 = 100, and the lower is 0. Content shorter
    // than the window, as with 400, rests at 0. The finger may pull past a bound, and one frame
    // brings the list back.
    for (const Case& each : {Case{600, 300, 100}, Case{600, -300, 0}, Case{400, 300, 0}}) {
        list.setY(0);
        list.setContentHeight(each.content);
        drag({320, 400}, {each.move});
        EXPECT_EQ(list.position().y, each.move);
        game().step();
        EXPECT_EQ(list.position().y, each.rest);
    }
}

TEST_F(Layers, AMenuInAScrollLayerTakesTapsButNotDrags) {
    auto& list = openScrollLayer();
    auto& menu = list.addChild(CGameMenu::create(counter({300, 300})));
    game().tap({300, 300});
    EXPECT_EQ(presses, 0) << "it has no area yet";
    menu.setMenuSize({{0, 0}, {640, 800}});
    // A move of a single unit is enough to make the touch a drag: the list follows, and the button
    // is released without counting.
    drag({300, 300}, {1});
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(game().find<MenuItem>()->isPressed());
    EXPECT_EQ(list.position().y, 1);
    game().tap({300, 300});
    EXPECT_EQ(presses, 1);
}

}  // namespace
