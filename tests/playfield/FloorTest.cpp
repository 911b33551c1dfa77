#include "FloorTest.h"

#include <algorithm>

namespace {

std::string layerXml(const char* name, const std::function<Gid(std::size_t, std::size_t)>& gidAt) {
    std::string cells;
    for (std::size_t y = 0; y < kFloorRows; ++y) {
        for (std::size_t x = 0; x < kMapColumns; ++x) cells += std::to_string(gidAt(x, y)) + ',';
    }
    cells.pop_back();
    return engine::format(R"(<layer name="%s"><data encoding="csv">%s</data></layer>)", name, cells.c_str());
}

}  // namespace

void FloorTest::layOut(int number, const Rows& rows, const std::vector<Spawn>& spawns) {
    std::string xml = R"(<map width="8" height="10" tilewidth="80" tileheight="80">)";
    xml += layerXml("floor", [](auto, auto) { return gid::None; });
    xml += layerXml("logic",
                    [&](auto x, auto y) { return y < rows.size() && x < rows[y].size() ? rows[y][x] : W; });
    xml += R"(<objectgroup name="hero">)";
    for (const Spawn& spawn : spawns) {
        xml += engine::format(
            R"(<object x="%d" y="%d" height="40"><properties><property name="%s" value="%s"/>)"
            "</properties></object>",
            80 * spawn.cell.x + 20, 80 * spawn.cell.y + 20, spawn.floorLeft.c_str(), spawn.letter.c_str());
    }
    provide(floorName(number) + ".tmx", xml + "</objectgroup></map>");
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
    ASSERT_TRUE(game().waitUntil([&] { return hero.isStanding(); }));
    game().step();
}

std::vector<Gid> FloorTest::topRow(int count) {
    std::vector<Gid> row;
    for (int x = 0; x < count; ++x) row.push_back(floor().gidOf({x, 0}));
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
