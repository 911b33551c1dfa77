/*
 * Lays out a small tile map as text: an empty floor layer, a logic layer filled from the given
 * rows, and one object in the hero group for each spawn.
 */
#include "support/FloorPlan.h"

#include <functional>

#include "engine/core/Log.h"
#include "state/Zones.h"

namespace {

std::string layerXml(const char* name, const std::function<Gid(std::size_t, std::size_t)>& gidAt) {
    std::string cells;
    for (std::size_t y = 0; y < kFloorRows; ++y) {
        for (std::size_t x = 0; x < kMapColumns; ++x) cells += std::to_string(gidAt(x, y)) + ',';
    }
    // Drops the comma that the loops leave after the last cell, so the list ends on a number.
    cells.pop_back();
    return engine::format(R"(<layer name="%s"><data encoding="csv">%s</data></layer>)", name, cells.c_str());
}

}  // namespace

std::string floorPlan(const PlanRows& rows, const std::vector<Spawn>& spawns) {
    std::string xml = R"(<map width="8" height="10" tilewidth="80" tileheight="80">)";
    xml += layerXml("floor", [](auto, auto) { return gid::None; });
    xml += layerXml("logic", [&](auto x, auto y) {
        return y < rows.size() && x < rows[y].size() ? rows[y][x] : gid::Wall;
    });
    xml += R"(<objectgroup name="hero">)";
    for (const Spawn& spawn : spawns) {
        // A cell is 80 units wide, so cell (2, 1) puts the object at x = 180, y = 100.
        xml += engine::format(
            R"(<object x="%d" y="%d" height="40"><properties><property name="%s" value="%s"/>)"
            "</properties></object>",
            80 * spawn.cell.x + 20, 80 * spawn.cell.y + 20, spawn.floorLeft.c_str(), spawn.letter.c_str());
    }
    return xml + "</objectgroup></map>";
}
