#pragma once

#include <deque>
#include <random>
#include <string>

#include "harness/Driver.h"

// A player who does not know what he is doing. He prefers buttons and whatever stands on the map, so he
// gets somewhere, and he is often faster than the frames. The same seed makes the same moves.
class Monkey {
public:
    Monkey(Driver& game, unsigned seed) : game_(game), random_(seed) {}

    // One input, and then a wait that may be no frame at all.
    void act();
    void act(int inputs);
    // The latest inputs, a line each.
    std::string trail() const;

    int below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

    // Whether he says yes when the title asks to throw the saved game away.
    bool restarts = true;

private:
    void tap();
    void putFingerDown();
    void liftFinger();
    void drag();
    void pressKey();
    void visitBackground();
    void watchVideo();
    void skipTime();
    void kill();
    void wait();

    Vec2 target();
    Vec2 anywhere();
    Vec2 onButton(const Node& within);
    Vec2 onCell();
    void touch(engine::TouchPhase phase, Vec2 at);
    void note(std::string line);

    Driver& game_;
    std::mt19937 random_;
    Vec2 finger_;
    std::deque<std::string> trail_;
};
