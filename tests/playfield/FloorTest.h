#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "playfield/CGamePlayLayer.h"
#include "support/FloorPlan.h"
#include "support/ScreenTest.h"

// Plays floors that the test lays out itself.
class FloorTest : public ScreenTest {
protected:
    using Rows = PlanRows;
    static constexpr Gid W = gid::Wall;

    void layOut(int number, const Rows& rows, const std::vector<Spawn>& spawns = {Spawn{}});
    // Shows the floor, with the day's buff offer out of the way.
    void enter(int number);
    void enter(int number, const Rows& rows) {
        layOut(number, rows);
        enter(number);
    }
    // Kills the game and returns to the floor in the save.
    void restart() { enter(saved().getMapNumber()); }

    CGamePlayLayer& floor() { return *game().find<CGamePlayLayer>(); }
    Cell heroCell() { return floor().walker().cell(); }
    // Taps the cell and waits until the hero stands still.
    void walkTo(int column, int row = 0);
    // The logic layer's top row, as far as `count`.
    std::vector<Gid> topRow(int count);
    // Leaves in the state what a screen leaves there about the cell, and lets the floor act on it.
    void report(void (CGameConfig::*flag)(bool), Gid met, Cell cell);
    static bool heard(const std::string& effect);
};
