/*
 * Plays random inputs on the running game, all drawn from one seeded generator. act() picks an
 * input by weight, then lets a random number of frames pass. Touches go through touch(), which
 * remembers the finger's place, so that a later release ends where the last touch was. The inputs
 * leave lines in a bounded trail, from which a failure can be retraced. Because below() is the one
 * source of chance here, adding, dropping or moving a draw changes everything that follows it for
 * a given seed.
 */
#include "Monkey.h"

#include "Screen.h"
#include "engine/app/Application.h"
#include "engine/core/Notifications.h"
#include "platform/Vorlix_android.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "widgets/BoxCodes.h"

using engine::director;
using engine::TouchPhase;

namespace {

constexpr std::size_t kTrailLength = 60;

bool asksToRestart() {
    const auto* box = dynamic_cast<const CGamePromptDialogBoxLayer*>(bot::frontScreen());
    return box != nullptr && (box->code() == box_code::Restart || box->code() == box_code::ClearAccount);
}

bool isOfInterest(Gid id) {
    return id != gid::None && id != gid::Wall && !gid::isScenery(id) &&
           (!gid::isNumberedTile(id) || gid::isStoneMechanism(id));
}

}  // namespace

void Monkey::act() {
    struct Habit {
        int perMille;
        void (Monkey::*input)();
    };
    // The shares must add up to 1000, or the search in act() could run past the end. A draw of 805
    // leaves 65 after the first entry, 5 after the second and -65 after the third, so the finger
    // is lifted.
    static constexpr Habit kHabits[] = {
        {740, &Monkey::tap},       {60, &Monkey::putFingerDown}, {70, &Monkey::liftFinger},
        {40, &Monkey::drag},       {60, &Monkey::pressKey},      {12, &Monkey::visitBackground},
        {12, &Monkey::watchVideo}, {5, &Monkey::skipTime},       {1, &Monkey::kill},
    };
    int drawn = below(1000);
    const Habit* habit = kHabits;
    while ((drawn -= habit->perMille) >= 0) ++habit;
    (this->*habit->input)();
    // An unwanted question about restarting is never answered: the program is relaunched before
    // the next input could hit the yes button.
    if (director().hasEnded() || (!restarts && asksToRestart())) kill();
    wait();
}

void Monkey::act(int inputs) {
    while (inputs-- > 0) act();
}

void Monkey::tap() {
    putFingerDown();
    touch(TouchPhase::Ended, finger_);
}

// It stays down, over whatever opens meanwhile, until it is lifted or put down again.
void Monkey::putFingerDown() {
    // One time in six the finger returns to its last place, which gives repeated taps on one spot.
    touch(TouchPhase::Began, below(6) == 0 ? finger_ : target());
}

void Monkey::liftFinger() {
    touch(below(8) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended, finger_);
}

// A drag may leave the window.
void Monkey::drag() {
    putFingerDown();
    // The sum reaches past both edges: with a width of 480, x lies between -479 and 958.
    touch(TouchPhase::Moved, below(3) == 0 ? anywhere() + anywhere() - anywhere() : target());
    touch(TouchPhase::Ended, finger_);
}

void Monkey::pressKey() {
    const bool back = below(3) != 0;
    note(back ? "key back" : "key menu");
    director().pressKey(back ? engine::Key::Back : engine::Key::Menu);
}

void Monkey::visitBackground() {
    note("background");
    game_.application().enteredBackground();
    if (below(2) == 0) tap();
    game_.wait(0.1);
    game_.application().enteringForeground();
}

void Monkey::watchVideo() {
    note("video");
    Vorlix_android::onVideoWatched();
}

void Monkey::skipTime() {
    constexpr std::array kSeconds{60, 1800, 3600, 86400, 3 * 86400, -3600};
    const int seconds = kSeconds[below(kSeconds.size())];
    note(engine::format("skip %d s", seconds));
    game_.skipTime(seconds);
}

void Monkey::kill() {
    note("kill");
    game_.relaunch();
    game_.wait(3);
}

void Monkey::wait() {
    // Five of the twelve entries allow one frame at most. An entry of 30 gives 1 to 30 frames.
    constexpr std::array kMostFrames{0, 0, 1, 1, 1, 3, 3, 12, 12, 30, 30, 90};
    const int most = kMostFrames[below(kMostFrames.size())];
    const int frames = most == 0 ? 0 : 1 + below(most);
    if (frames > 0) note(engine::format("%d frames", frames));
    game_.wait(frames * Driver::kFrameSeconds);
    // Few inputs are spent on a fade, which takes none.
    if (director().isChangingScene() && below(2) == 0) {
        note("to the end of the fade");
        game_.waitForFade();
    }
    if (below(16) == 0) director().collectQuads();
}

Vec2 Monkey::target() {
    const Node* front = bot::frontScreen();
    const int drawn = below(100);
    // With the map in front, 12 draws in 100 go anywhere, 12 to a button of the whole scene, 64 to
    // a cell and 12 to a button of the map. Under another screen the cells keep 6, and that
    // screen's buttons get 70.
    if (front == nullptr || drawn < 12) return anywhere();
    if (drawn < 24) return onButton(*director().runningScene());
    if (runningMap() != nullptr && drawn < (front == runningMap() ? 88 : 30)) return onCell();
    return onButton(*front);
}

Vec2 Monkey::anywhere() {
    return {below(static_cast<int>(winSize().width)), below(static_cast<int>(winSize().height))};
}

Vec2 Monkey::onButton(const Node& within) {
    const std::vector<const MenuItem*> buttons = buttonsOf(within);
    if (buttons.empty()) return anywhere();
    // The frontmost are the likelier: they belong to what has just been opened.
    const int count = static_cast<int>(buttons.size());
    // Of three buttons, the last is chosen five times in nine: one third outright, and a third of
    // the rest.
    const MenuItem& button = *buttons[below(3) == 0 ? count - 1 : below(count)];
    note("at " + button.content());
    return button.boundsInWorld().centre();
}

Vec2 Monkey::onCell() {
    const MapLayer& map = *runningMap();
    Cell cell;
    // Half the tries stay within two cells of the hero. After twelve failures the last cell is
    // used, interesting or not.
    for (int tries = 0; tries < 12; ++tries) {
        const Cell near = map.walker().cell();
        cell = below(2) == 0 ? Cell{near.x + below(5) - 2, near.y + below(5) - 2}
                             : Cell{below(kMapColumns), below(rowsOf(map))};
        if (isOfInterest(map.gidOf(cell))) break;
    }
    note(engine::format("at cell %d %d (%d)", cell.x, cell.y, map.gidOf(cell)));
    return game_.cellCentre(cell.x, cell.y);
}

void Monkey::touch(TouchPhase phase, Vec2 at) {
    constexpr std::array kNames{"down", "move", "up", "cancel"};
    // The names are indexed by the phase, so they must keep the order of TouchPhase.
    note(engine::format("%s %.0f %.0f", kNames[static_cast<int>(phase)], at.x, at.y));
    finger_ = at;
    director().touch(phase, at);
}

void Monkey::note(std::string line) {
    engine::log("monkey: %s", line.c_str());
    trail_.push_back(std::move(line));
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::string Monkey::trail() const {
    std::string lines;
    for (const std::string& line : trail_) lines += line + '\n';
    return lines;
}
