/*
 * Runs RealNameSystem on a clock that the test sets, with a host that answers as the test chooses.
 * launch() starts a run and asks the host for the player's status; the answer comes back through
 * certificationInfoCall, and play() then moves clock and director frame by frame so that the play
 * time is counted. What must be known in the next run is read from the store, while a box shows up
 * as the last child of the running scene. Time is counted in seconds, and the limits differ for
 * minors and for unverified players.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/app/Director.h"
#include "engine/core/Clock.h"
#include "engine/host/HostMethods.h"
#include "engine/storage/Store.h"
#include "engine/ui/Label.h"
#include "platform/RealNameSystem.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Limits = RealNameSystem;

constexpr double kFrame = 1.0 / 60;

// Stands for the game under the box.
class Game : public Layer {
public:
    void init() override { setTouchEnabled(true); }
    void registerWithTouchDispatcher() override { swallowTouches(-129); }
    // Counts the touch and claims it in one go. A tap that a box keeps to itself leaves the count
    // as it was.
    bool ccTouchBegan(const Touch& /*touch*/) override { return ++touches > 0; }

    // Static because each launch builds a new Game; the fixture sets it back to zero.
    static inline int touches = 0;
};

class PlayTimeTest : public testing::Test {
protected:
    PlayTimeTest() {
        // The methods return nothing of use, as their signature ()V says. The host's real answer
        // is a separate call back into RealNameSystem.
        HostMethods::install([this](const HostMethodName& name) -> HostMethod {
            EXPECT_EQ(name.className + name.signature, "com/vorlix/RealNameSystem()V");
            return [this, method = name.method](const auto&) {
                if (method == "getCertificationInfo") onQuestion();
                if (method == "showRealNameBox") onDialog();
                return HostValue{};
            };
        });
        // Noon lies outside the hours barred to minors, so a test meets the night limit only if it
        // sets the time itself.
        setTime(1, 12);
        Game::touches = 0;
    }
    ~PlayTimeTest() override {
        quit();
        store().close();
        HostMethods::install({});
        clock::followSystem();
    }

    // Answers from within the question, so the status is already known when launch() returns.
    void onQuestion() {
        ++questions;
        if (player) Limits::certificationInfoCall(0, *player);
    }
    void onDialog() {
        ++dialogs;
        // The hook is emptied before it runs, so it runs once even if it leads to another dialog.
        if (duringDialog) std::exchange(duringDialog, {})();
    }

    // Local time, on a day of March 2026.
    static void setTime(int day, int hour, int minute = 0, int second = 0) {
        // Months count from 0 and years from 1900, so March 2026 is 2 and 126, the same numbers
        // the store keeps in rn_m and rn_y. With tm_isdst at -1, mktime finds out about daylight
        // saving itself.
        std::tm time{.tm_sec = second,
                     .tm_min = minute,
                     .tm_hour = hour,
                     .tm_mday = day,
                     .tm_mon = 2,
                     .tm_year = 126,
                     .tm_isdst = -1};
        clock::set(std::mktime(&time));
    }

    static void quit() {
        // The store is left alone, and through it the counts pass from one launch to the next.
        Limits::reset();
        director().shutDown();
    }

    // A new run of the game, up to the title's question to the host.
    void launch(std::optional<int> status) {
        quit();
        director().replaceScene(sceneOf<Game>());
        director().step(0);
        player = status;
        Limits::RealName();
    }

    static void play(double seconds) {
        // Rounds to whole frames, so that 59 seconds are 3540 frames and none is lost to floating
        // point. The clock moves before the director, so a tick sees the time it ends at.
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            clock::advance(kFrame);
            director().step(kFrame);
        }
    }

    static void tap() {
        director().touch(TouchPhase::Began, {5, 5});
        director().touch(TouchPhase::Ended, {5, 5});
        director().step(0);
    }

    static Node* box() {
        // Needs a running scene with at least one child, so launch() comes first. Without a box
        // the last child is the Game, and the cast gives null.
        const auto& children = director().runningScene()->children();
        EXPECT_LE(children.size(), 2U) << "one box at a time";
        return dynamic_cast<Limits*>(children.back().get());
    }

    static std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        if (!box()) return texts;
        // A child that is not a Label makes the cast throw. An empty result means either no box or
        // a box whose texts are not up yet.
        for (const auto& child : box()->children()) {
            EXPECT_TRUE(dynamic_cast<Label&>(*child).fits()) << child->content();
            texts.push_back(child->content());
        }
        return texts;
    }

    static std::vector<int> stored() {
        std::vector<int> values;
        // First the day of the last renewal, then the seconds played that day by a minor's
        // reckoning, then the total, which a new day does not clear.
        for (const char* key : {"rn_y", "rn_m", "rn_d", "rn_tl_1", "rn_tl_2"}) {
            values.push_back(store().getInt(key));
        }
        return values;
    }

    std::optional<int> player;  // the host's answer; without one it stays silent
    std::function<void()> duringDialog;
    int questions = 0;
    int dialogs = 0;
};

TEST_F(PlayTimeTest, NoLimitAppliesToAnAdultOrWithoutAUsableAnswer) {
    // Well past the unverified player's hour, so a status wrongly taken for unverified would bring
    // up a box.
    store().setInt("rn_tl_2", 9999);
    for (const std::optional<int> status : {std::optional<int>(), {Limits::Adult}, {7}}) {
        setTime(1, 23);
        questions = 0;
        launch(status);
        // Neither this second start nor the answer with a first argument of 1 may count: the
        // former would ask again, the latter would bar a minor at 23:00.
        Limits::RealName();
        Limits::certificationInfoCall(1, Limits::Minor);
        play(2);
        EXPECT_EQ(questions, 1);
        EXPECT_FALSE(box());
        // Status 7 must come last in the loop, because the key it leaves in the store would spoil
        // this check for the others.
        EXPECT_EQ(store().contains("rn_y"), status == 7) << "only the odd status is counted";
    }
}

TEST_F(PlayTimeTest, CountsAreSavedEachMinuteAndTheDayIsRenewedOnlyAtTheStart) {
    launch(Limits::Minor);
    play(59);
    EXPECT_THAT(stored(), ElementsAre(126, 2, 1, 0, 0));
    // 59 + 31 = 90 seconds, of which only the full minute is saved. The next launch therefore goes
    // on from 60, not from 90.
    play(31);
    EXPECT_THAT(stored(), ElementsAre(126, 2, 1, 60, 60));

    launch(Limits::Minor);
    // Midnight passes during the run: the stored day stays at 1 and the day's count grows on to
    // 120.
    setTime(2, 12);
    play(60);
    EXPECT_THAT(stored(), ElementsAre(126, 2, 1, 120, 120));

    launch(Limits::Minor);
    EXPECT_THAT(stored(), ElementsAre(126, 2, 2, 0, 120));

    play(60);
    setTime(3, 12);
    // An unverified start renews the date but keeps the day's 60 seconds; only the minor's start
    // above brought them back to 0.
    launch(Limits::NotVerified);
    EXPECT_THAT(stored(), ElementsAre(126, 2, 3, 60, 180));
}

TEST_F(PlayTimeTest, AMinorMayNotPlayAtNight) {
    struct Case {
        int hour, minute, second;
        bool barred;
    };
    for (const Case& at : {Case{21, 59, 59, false}, {22, 0, 0, true}, {7, 59, 59, true}, {8, 0, 0, false}}) {
        setTime(1, at.hour, at.minute, at.second);
        launch(Limits::Minor);
        EXPECT_EQ(box() != nullptr, at.barred) << at.hour;
    }
    // The bar must also fall in the middle of a run: 30 of the 32 seconds lead up to 22:00:00, and
    // the rest gives the box time to show its texts.
    setTime(1, 21, 59, 30);
    play(32);
    EXPECT_THAT(boxTexts(), ElementsAre("实名认证", HasSubstr("晚上22点后到早上8点前"), "休息一下"));
}

TEST_F(PlayTimeTest, AMinorHasNinetyMinutesADayAndThenCanOnlyQuit) {
    launch(Limits::Minor);
    // 5399 + 1 = 5400 seconds, which is 90 minutes. The last second must bring the box.
    play(5399);
    EXPECT_FALSE(box());
    play(1);
    ASSERT_TRUE(box());
    EXPECT_TRUE(boxTexts().empty()) << "the veil comes before the texts";

    launch(Limits::Minor);
    play(0.5);
    EXPECT_THAT(boxTexts(), ElementsAre("实名认证", HasSubstr("不得超过1.5小时"), "休息一下"));

    setTime(1, 15);
    launch(Limits::Minor);
    // Only the clock moves, without a frame. A tap just short of a second after the box came up
    // does nothing, while one at the full second quits the game.
    clock::advance(0.9995);
    tap();
    EXPECT_FALSE(director().hasEnded());
    setTime(1, 15, 0, 1);
    tap();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(Game::touches, 0);

    setTime(2, 12);
    launch(Limits::Minor);
    EXPECT_FALSE(box());
}

TEST_F(PlayTimeTest, AnUnverifiedPlayerIsStoppedAfterAnHourUntilVerified) {
    // One second of play makes 3599, still short of the hour; the next three go past 3600.
    store().setInt("rn_tl_2", 3598);
    launch(Limits::NotVerified);
    EXPECT_EQ(dialogs, 1);
    play(1);
    EXPECT_FALSE(box());
    play(3);
    EXPECT_THAT(boxTexts(), ElementsAre("实名认证", HasSubstr("您必须完成实名认证"), "已完成"));
    EXPECT_EQ(questions, 4) << "once at the start, then every second";

    // The tap closes the box and asks the host again. As the answer is still "not verified", the
    // box is back a second later.
    tap();
    EXPECT_FALSE(box());
    EXPECT_EQ(questions, 5);
    play(1);
    EXPECT_TRUE(box());

    player = Limits::Adult;  // the answer stops the timer from within its own tick
    play(2);
    tap();
    play(2);
    EXPECT_FALSE(box());
    // With the box gone this tap gets through to the game, and the count of 1 shows that no
    // earlier one did.
    tap();
    EXPECT_EQ(Game::touches, 1);
}

TEST_F(PlayTimeTest, ABoxThatComesUpWithinTheTapOnItsForerunnerStillWorks) {
    store().setInt("rn_tl_2", 3600);
    launch(Limits::NotVerified);
    play(1.5);
    // Puts up a second box while the tap on the first is still being handled. The second must stay
    // up and close on a tap of its own.
    duringDialog = [] { Limits::realNameBoxCall(true); };
    tap();
    ASSERT_TRUE(box());
    play(1.5);
    tap();
    EXPECT_FALSE(box());
}

TEST_F(PlayTimeTest, TheBoxFollowsThePlayerToTheNextScene) {
    setTime(1, 23);
    launch(Limits::Minor);
    // The box is up since the launch, in the scene that is now replaced. box() looks in the
    // running scene, so it finds only one that has come along.
    director().replaceScene(sceneOf<Game>(), 2);
    play(3.1);
    EXPECT_TRUE(box());
}

TEST_F(PlayTimeTest, CountingStartsOnceAndAStoppedTimerStaysStopped) {
    setTime(1, 23);
    launch(Limits::Adult);
    Limits::certificationInfoCall(0, Limits::NotVerified);
    play(60);
    EXPECT_EQ(store().getInt("rn_tl_2"), 60);

    // Stops the timer. The minor's answer that follows would bring a box at 23:00 if it could
    // start the timer again.
    Limits::realNameBoxCall(false);
    Limits::certificationInfoCall(0, Limits::Minor);
    play(60);
    EXPECT_EQ(store().getInt("rn_tl_2"), 60);
    EXPECT_FALSE(box());
    Limits::realNameBoxCall(true);
    EXPECT_TRUE(box());
}

TEST_F(PlayTimeTest, DamagedCountsNeitherOverflowNorLiftTheLimit) {
    // The negative count is taken as 0, so a minute makes 60. The other must not wrap round to a
    // negative number, which would lift the limit.
    store().setInt("rn_tl_1", INT_MIN);
    store().setInt("rn_tl_2", INT_MAX);
    launch(Limits::NotVerified);
    play(60);
    EXPECT_TRUE(box());
    EXPECT_EQ(store().getInt("rn_tl_1"), 60);
    EXPECT_GT(store().getInt("rn_tl_2"), 3600);
}

}  // namespace
