/*
 * Sets up floors for the tests and moves the game on. A plan is provided under the floor's file
 * name before enter() shows that floor; from there a test walks the hero by taps or reports an
 * outcome through the config's flags.
 */
#include "FloorTest.h"

#include <algorithm>

void FloorTest::layOut(int number, const Rows& rows, const std::vector<Spawn>& spawns) {
    provide(floorName(number) + ".tmx", floorPlan(rows, spawns));
}

void FloorTest::enter(int number) {
    config().setMapNumber(number);
    config().buffTS = static_cast<int>(engine::clock::seconds());
    game().show(CGamePlayLayer::scene);
    game().step();
}

void FloorTest::walkTo(int column, int row) {
    const Walker& hero = floor().walker();
    game().tapCell(column, row);
    // Holds at once if the tap moved nobody.
    ASSERT_TRUE(game().waitUntil([&] { return hero.isStanding(); }));
    game().step();
}

std::vector<Gid> FloorTest::topRow(int count) {
    std::vector<Gid> row(count);
    for (int x = 0; x < count; ++x) row[x] = floor().gidOf({x, 0});
    return row;
}

void FloorTest::report(void (CGameConfig::*flag)(bool), Gid met, Cell cell) {
    config().setGameMonsterGID(met);
    config().setGameBattelMonsterPos(asPoint(cell));
    (config().*flag)(true);
    game().step();
}

bool FloorTest::heard(const std::string& effect) {
    return std::ranges::count(engine::audio().recentEffects(), effect) > 0;
}
