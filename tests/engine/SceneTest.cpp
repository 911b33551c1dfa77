/*
 * Drives the director by hand, frame by frame and input by input, and checks how the scene graph
 * draws, runs timers and actions, and delivers touches, keys and notifications. What happens is
 * written as lines into the fixture's event list, which tests compare whole and mostly empty, so
 * order and absence both count. Input may wait for a later step, and a removed node may be freed
 * only in one, which is why many checks follow a frame.
 */
#include <array>
#include <functional>

#include "EngineTest.h"
#include "engine/core/Notifications.h"
#include "engine/scene/ProgressBar.h"

using engine::director;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Writes down what happens to it.
struct Probe : Layer {
    Probe(std::string name, std::vector<std::string>& events) : name(std::move(name)), events(events) {}
    ~Probe() override { note("freed"); }

    void note(const std::string& what) { events.push_back(name + " " + what); }
    void onEnter() override { Layer::onEnter(), note("enter"); }
    void onExit() override { Layer::onExit(), note("exit"); }
    void first() { note("first"); }
    void second(float) { note("second"); }
    // The parent takes this probe out of the scene with it. The note afterwards reads members, so
    // the probe has to live until its callback returns.
    void leave() { parent()->removeFromParent(), note("left"); }
    // True claims the touch, so its end comes here too. The note precedes the handler, which keeps
    // "touch" ahead of whatever the handler causes.
    bool ccTouchBegan(const Touch&) override { return note("touch"), called(), true; }
    void ccTouchEnded(const Touch&) override { note("lift"); }
    void keyBackClicked() override { note("back"), called(); }
    void called() {
        if (whenCalled) whenCalled();
    }
    using Layer::swallowTouches;

    std::string name;
    std::vector<std::string>& events;
    std::function<void()> whenCalled;
};

struct SceneTest : EngineTest {
    // Probes write "freed" from their destructor, so the scene must go while the base's event list
    // exists. The base destructor calls shutDown again, so it has to bear a second call.
    ~SceneTest() override { director().shutDown(); }

    // In a running scene "enter" is noted at once and cleared here, along with all earlier notes.
    // In a scene that does not run yet it comes later, and the test sees it.
    Probe& probe(Node& parent, const char* name) {
        Probe& added = parent.addChild(make<Probe>(name, events));
        events.clear();
        return added;
    }
    // Each button has a menu of its own, reached through the item's parent(). The callback keeps
    // the bare name pointer, so pass a literal.
    MenuItem& button(Node& parent, const char* name, int priority = Menu::kDefaultPriority) {
        auto look = make<Node>();
        look->setSize({100, 100});
        auto& item =
            parent.addChild(make<Menu>(priority))
                .addChild(make<MenuItem>([this, name] { events.emplace_back(name); }, std::move(look)));
        item.setPosition({100, 100});
        return item;
    }
    std::vector<std::string> taken() { return std::exchange(events, {}); }
};

TEST_F(SceneTest, ChildrenDrawByZThenArrivalAndInheritNoColour) {
    const auto fill = [](Node& parent, Color color, int z) -> Node& {
        return parent.addChild(make<engine::ColorLayer>(color, 255), z);
    };
    Node& parent = fill(scene(), {1, 0, 0}, 0);
    // A child below zero is drawn before its parent, so the parent's 1 in red covers this 2.
    fill(parent, {2, 0, 0}, -1);
    EXPECT_EQ(colorAt(5, 5), 0x010000);

    // At z 1 the later child wins, giving 4 in green; the 5 loses by its z of 0. The parent's
    // opacity of 10 must leave that 4 unmixed.
    Node& early = fill(parent, {0, 3, 0}, 1);
    fill(parent, {0, 4, 0}, 1);
    fill(parent, {0, 5, 0}, 0);
    parent.setOpacity(10);
    EXPECT_EQ(colorAt(5, 5), 0x000400);
    // Setting the z it already has counts as a new arrival, so early now covers its equal.
    early.setZ(1);
    EXPECT_EQ(colorAt(5, 5), 0x000300);
    parent.setVisible(false);
    EXPECT_EQ(colorAt(5, 5), 0);
}

TEST_F(SceneTest, PicturesArePlacedMirroredTurnedAndCut) {
    constexpr unsigned kRed = 0xFF0000;
    constexpr unsigned kBlue = 0x0000FF;
    writePicture("p.png", {40, 20});
    auto& layer = scene().addChild(make<Layer>());
    layer.setPosition({100, 0});
    auto& sprite = layer.addChild(Sprite::fromFile("p.png"));
    sprite.setPosition({100, 100});
    // The centre is at x 100 + 100, so the picture spans 180 to 220 and 90 to 110. The points
    // below are one pixel left of it, one under it, and its first and last pixels.
    EXPECT_EQ(sprite.boundsInWorld(), (Rect{{180, 90}, {40, 20}}));
    EXPECT_THAT((std::array{colorAt(179, 90), colorAt(180, 89), colorAt(180, 90), colorAt(219, 109)}),
                ElementsAre(0, 0, kRed, kBlue));

    sprite.setRotation(90);
    EXPECT_THAT((std::array{colorAt(200, 115), colorAt(200, 85)}), ElementsAre(kRed, kBlue));
    sprite.setRotation(0);
    sprite.setMirrored(true);
    EXPECT_EQ(colorAt(185, 100), kBlue);

    // A quarter of 40 is 10 columns. Red in column 9 proves that the picture is cut: squeezed into
    // 10 columns, it would be blue from column 5 on.
    auto& bar = scene().addChild(make<engine::ProgressBar>(sprite.frame()));
    bar.setAnchor(kCornerAnchor);
    bar.setPercent(25);
    EXPECT_THAT((std::array{colorAt(9, 5), colorAt(10, 5)}), ElementsAre(kRed, 0));

    // Cells of 20 make the picture a red 0 and a blue 1. The 9 has no cell, so its columns 20 to
    // 39 stay empty.
    auto& digits = scene().addChild(make<DigitLabel>("190", "p.png", Size{20, 20}));
    digits.setPosition({0, 300});
    EXPECT_THAT((std::array{colorAt(0, 300), colorAt(30, 300), colorAt(59, 319)}),
                ElementsAre(kBlue, 0, kRed));
}

TEST_F(SceneTest, TimersRunInOrderOnceEachAndOnlyWhileRunning) {
    auto waiting = make<Probe>("a", events);
    Probe& a = *waiting;
    // Scheduling second again replaces the 5 seconds but keeps its place ahead of first, hence the
    // order and the single call expected below.
    a.schedule<&Probe::second>(5);
    a.schedule<&Probe::first>();
    a.schedule<&Probe::second>();
    run(3);
    EXPECT_THAT(events, IsEmpty());
    scene().addChild(std::move(waiting));
    run(1);
    EXPECT_THAT(taken(), ElementsAre("a enter", "a second", "a first"));

    a.unscheduleAll();
    // 1.5 s is 90 frames: silent for 89, due on the next.
    a.scheduleOnce<&Probe::first>(1.5F);
    run(89);
    EXPECT_THAT(events, IsEmpty());
    run(1);
    EXPECT_THAT(taken(), ElementsAre("a first"));
    run(200);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SceneTest, ANodeMayRemoveItsParentFromATimerOrAnAction) {
    for (const bool fromAction : {false, true}) {
        Probe& child = probe(scene().addChild(make<Node>()), "c");
        // After "left", "first" must come neither from the rest of the sequence nor from the timer
        // below.
        if (fromAction) {
            child.runAction(
                act::sequence(act::call([&] { child.leave(); }), act::call([&] { child.first(); })));
        } else {
            child.schedule<&Probe::leave>();
        }
        child.schedule<&Probe::first>();
        run(2);
        EXPECT_THAT(taken(), ElementsAre("c exit", "c left", "c freed"));
    }
}

TEST_F(SceneTest, ActionsComposeAndKeepTheirTime) {
    Node& node = scene().addChild(make<Node>());
    node.runAction(act::sequence(act::spawn(act::moveTo(0.3F, {90, 0}), act::fadeOut(0.1F)),
                                 act::call([&] { events.emplace_back("arrived"); })));
    // The move takes 18 frames, so 17 bring it to 90 * 17 / 18 = 85, while the fade is over after
    // 6. The call follows in the frame in which the move ends.
    run(17);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_NEAR(node.position().x, 85, 0.01);
    EXPECT_EQ(node.opacity(), 0);
    run(1);
    EXPECT_THAT(taken(), ElementsAre("arrived"));
    EXPECT_EQ(node.position(), Vec2(90, 0));

    // A round of 0.025 s is one and a half frames. Its leftover time must go to the next round: 60
    // frames then hold 40 rounds, but only 30 if each began on a fresh frame.
    node.runAction(act::forever(act::moveBy(0.025F, {0, 1})), 7);
    node.runAction(act::repeat(act::moveBy(0.1F, {10, 0}), 3));
    // This round takes no time, so a loop that tried to fill the frame with such rounds would not
    // end.
    node.runAction(act::forever(act::call([] {})));
    node.runAction(act::forever(act::animate(nullptr)));
    run(60);
    node.stopActionByTag(7);
    run(60);
    EXPECT_NEAR(node.position().x, 120, 0.01);
    EXPECT_NEAR(node.position().y, 40, 0.01);

    // A thirtieth of 255 is 8.5, cut to 8. The channels start at 255 and wrap round: 263 - 256 =
    // 7.
    node.runAction(act::tintBy(0.5F, 0, 255, 255));
    run(1);
    EXPECT_EQ(node.color(), (Color{255, 7, 7}));
}

TEST_F(SceneTest, TouchesGoByPriorityAndThenToTheLatest) {
    probe(scene(), "floor").swallowTouches(0);
    probe(scene(), "enabled").setTouchEnabled(true);
    auto* older = dynamic_cast<Menu*>(button(scene(), "older").parent());
    Node& holder = scene().addChild(make<Node>());
    button(holder, "newer");

    // Both menus lie here. Equal priorities go to the later menu, and setting the same priority
    // again does not make the older one later. At -129 the older goes first, as lower numbers do.
    tap({100, 100});
    older->setTouchPriority(Menu::kDefaultPriority);
    tap({100, 100});
    holder.setVisible(false);
    tap({100, 100});
    holder.setVisible(true);
    older->setTouchPriority(-129);
    tap({100, 100});
    EXPECT_THAT(taken(), ElementsAre("newer", "newer", "older", "older"));

    tap({300, 300});
    EXPECT_THAT(taken(), ElementsAre("enabled touch", "floor touch", "enabled lift", "floor lift"));
}

TEST_F(SceneTest, AButtonActsOnlyIfTheTouchEndsOnIt) {
    MenuItem& item = button(scene(), "pressed");
    director().touch(engine::TouchPhase::Began, {100, 100});
    EXPECT_TRUE(item.isPressed());
    director().touch(engine::TouchPhase::Moved, {400, 100});
    director().touch(engine::TouchPhase::Ended, {400, 100});
    run(1);

    item.setEnabled(false);
    tap({100, 100});
    item.setEnabled(true);

    director().touch(engine::TouchPhase::Began, {100, 100});
    // The frame that follows lets the pressed item be freed, so the end of the touch must find
    // nobody.
    item.parent()->removeFromParent();
    run(1);
    director().touch(engine::TouchPhase::Ended, {100, 100});
    EXPECT_THAT(events, IsEmpty());
}

// Runs what it is given when its timer fires.
struct Later : Node {
    void fire() { then(); }
    std::function<void()> then;
};

// A quick second tap is meant for what lay there before, not for a button that the first one brought up.
TEST_F(SceneTest, AButtonThatComesUpInAnswerToATapTakesNoTapForItsFirstMoment) {
    Probe& floor = probe(scene(), "floor");
    floor.swallowTouches(0);
    floor.setKeypadEnabled(true);
    Later& later = scene().addChild(make<Later>());
    std::function<void()> comeUp;
    // comeUp is emptied before it runs, so it answers a single tap or key.
    floor.whenCalled = [&] {
        if (comeUp) std::exchange(comeUp, nullptr)();
    };
    const auto addButton = [&] { button(scene(), "button"); };
    later.then = addButton;

    struct Case {
        const char* when;
        std::function<void()> bringUp;
        bool settles;
    };
    // A button that was added hidden, outside any tap, and the way to show it.
    const auto showHidden = [&]() -> std::function<void()> {
        Node* hidden = button(scene(), "button").parent();
        hidden->setVisible(false);
        // A frame passes while the menu is hidden, so what brings it up later is the showing, not
        // the adding.
        run(1);
        return [hidden] { hidden->setVisible(true); };
    };
    const auto tapTheFloor = [&](std::function<void()> then) {
        comeUp = std::move(then);
        tap({300, 300});
    };
    const Case cases[] = {
        {"while the touch is delivered", [&] { tapTheFloor(addButton); }, true},
        {"in the frame after it", [&] { tapTheFloor([&] { later.scheduleOnce<&Later::fire>(0); }); }, true},
        {"shown while the touch is delivered", [&] { tapTheFloor(showHidden()); }, true},
        {"shown in the frame after it, after it was looked at",
         [&] {
             // The old callback is put back as soon as the tap returns, so the timer has to fire
             // within the tap's own step(0).
             const auto show = showHidden();
             later.then = show;
             tapTheFloor([&] { later.scheduleOnce<&Later::fire>(0); });
             later.then = addButton;
         },
         true},
        {"on a key",
         [&] {
             comeUp = addButton;
             director().pressKey(engine::Key::Back);
             run(1);
         },
         false},
        {"on a timer",
         [&] {
             later.scheduleOnce<&Later::fire>(0.5F);
             run(31);
         },
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.when);
        each.bringUp();
        // Had no menu come up, the floor would get the taps anyway and the loop below would prove
        // nothing.
        ASSERT_NE(dynamic_cast<Menu*>(scene().children().back().get()), nullptr);
        taken();
        if (each.settles) {
            // Refused taps must not restart the wait: the last comes at 0.25 s, and the button
            // works 0.1 s later.
            for (const int frames : {3, 6, 6}) {  // 0.05, 0.15 and 0.25 s after it came up
                run(frames);
                tap({100, 100});
                EXPECT_THAT(taken(), ElementsAre("floor touch", "floor lift"));
            }
            run(6);  // 0.35 s
        }
        tap({100, 100});
        EXPECT_THAT(taken(), ElementsAre("button"));
        scene().children().back()->removeFromParent();
        run(1);
    }
}

TEST_F(SceneTest, AFadeEntersFirstLeavesLastAndBlocksInput) {
    probe(scene(), "old").setKeypadEnabled(true);
    probe(scene(), "later").setKeypadEnabled(true);
    director().pressKey(engine::Key::Back);
    EXPECT_THAT(taken(), ElementsAre("old back", "later back"));
    scene().children().back()->removeFromParent();
    run(1);

    auto next = std::make_unique<Scene>();
    probe(*next, "new").setTouchEnabled(true);
    next->addChild(make<engine::ColorLayer>(kWhite, 255));
    director().replaceScene(std::move(next), 2);
    // Three quarters through the 2 s, after one frame to start, the new scene is half way up from
    // black, so its white shows as about 128.
    run(91);
    EXPECT_NEAR(colorAt(5, 5) & 0xFFU, 128, 3);
    // The old scene listens for keys and the new one for touches. Neither may hear these, and they
    // must not be kept for later.
    tap({1, 1});
    director().pressKey(engine::Key::Back);
    run(29);
    EXPECT_THAT(taken(), ElementsAre("new enter"));
    run(1);
    tap({1, 1});
    EXPECT_THAT(taken(), ElementsAre("old exit", "old freed", "new touch", "new lift"));
}

TEST_F(SceneTest, InputThatComesFasterThanTheFramesIsSpreadOverThem) {
    Probe& layer = probe(scene(), "layer");
    layer.setTouchEnabled(true);
    layer.setKeypadEnabled(true);
    director().pressKey(engine::Key::Back);
    director().touch(engine::TouchPhase::Began, {1, 1});
    director().touch(engine::TouchPhase::Ended, {1, 1});
    director().pressKey(engine::Key::Back);
    // The first key goes straight through and the rest waits. The next frame brings the whole
    // touch, but not yet the second key.
    EXPECT_THAT(taken(), ElementsAre("layer back"));
    run(1);
    EXPECT_THAT(taken(), ElementsAre("layer touch", "layer lift"));

    // What was meant for one scene does not reach the next.
    auto next = std::make_unique<Scene>();
    probe(*next, "new").setKeypadEnabled(true);
    // The second key is still waiting here and has to be dropped: "new back" must not appear.
    director().replaceScene(std::move(next));
    run(2);
    EXPECT_THAT(taken(), ElementsAre("layer exit", "layer freed", "new enter"));
}

TEST_F(SceneTest, AHandlerMayDropItselfAndOthersWhileInputIsBeingDelivered) {
    std::array<Probe*, 3> layers{};
    for (const char* name : {"a", "b", "c"}) {
        Probe& layer = probe(scene(), name);
        layer.setTouchEnabled(true);
        layer.setKeypadEnabled(true);
        layers[std::size_t(name[0] - 'a')] = &layer;
    }
    auto& [a, b, c] = layers;
    // The latest layer hears a touch first, so b is gone before its turn and c misses the lift.
    // Both are freed only in the next frame, as c's handler is still running.
    c->whenCalled = [&] { b->removeFromParent(), c->removeFromParent(); };
    director().touch(engine::TouchPhase::Began, {1, 1});
    director().touch(engine::TouchPhase::Ended, {1, 1});
    EXPECT_THAT(taken(), ElementsAre("c touch", "b exit", "c exit", "a touch", "a lift"));
    run(1);
    EXPECT_THAT(taken(), UnorderedElementsAre("c freed", "b freed"));

    Probe& d = probe(scene(), "d");
    d.setKeypadEnabled(true);
    // Keys go to the earliest layer first. d is switched off before its turn and misses this key;
    // e, added during the delivery, gets only the next one.
    a->whenCalled = [&] {
        d.setKeypadEnabled(false);
        scene().addChild(make<Probe>("e", events)).setKeypadEnabled(true);
    };
    director().pressKey(engine::Key::Back);
    run(1);
    a->whenCalled = nullptr;
    director().pressKey(engine::Key::Back);
    EXPECT_THAT(taken(), ElementsAre("a back", "e enter", "a back", "e back"));
}

TEST_F(SceneTest, AnObserverMayDropAnotherWhileBeingNotified) {
    // Declared first, so it outlives the callback that refers to it; subscribed last, so it is
    // dropped before its turn.
    engine::Observer second;
    const engine::Observer first("bell", [&] { events.emplace_back("first"), second = {}; });
    second = {"bell", [&] { events.emplace_back("second"); }};
    engine::postNotification("other");
    engine::postNotification("bell");
    EXPECT_THAT(events, ElementsAre("first"));
}

}  // namespace
