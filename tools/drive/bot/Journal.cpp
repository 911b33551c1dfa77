/*
 * Keeps the running totals of one round and turns them into a table with a row for each zone.
 * closeZone() freezes the totals into `zoneEnds`, and table() reads them back later. Most columns
 * count from the start of the round, but the last two are worked out from the zone's own stretch
 * of `fights`, so that list must keep its order and only grow.
 */
#include "bot/Journal.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "state/CGameConfig.h"
#include "state/Hero.h"

namespace bot {

int Journal::count(Fight::End end) const {
    return static_cast<int>(std::ranges::count(fights, end, &Fight::end));
}

void Journal::closeZone() {
    const SGameRole& hero = heroRecord();
    // The size of `fights` is also where this zone's stretch of the list ends; table() relies on
    // it.
    zoneEnds.push_back({.floor = nextZoneEnd,
                        .seconds = seconds,
                        .fights = static_cast<int>(fights.size()),
                        .defeats = count(Fight::End::Lost),
                        .level = hero.level,
                        .stats = {hero.hpMax, effectiveAtt(), effectiveDef()},
                        .swordLevel = hero.swords[0].level,
                        .shieldLevel = hero.shields[0].level,
                        .goldEarned = goldEarned,
                        .potionsDrunk = potionsDrunk});
    nextZoneEnd += kFloorsPerZone;
}

std::string Journal::table() const {
    std::string text =
        "| Floor | Minutes | Fights | Defeats | Level | HP | ATT | DEF | Sword, shield level | Gold earned "
        "| Potions drunk | HP lost a fight | Longest fight |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    int first = 0;
    for (const ZoneEnd& zone : zoneEnds) {
        double lost = 0;
        int longest = 0;
        // With rows closed at 12 and 30 fights, the second covers fights[12] to fights[29] and
        // averages over 18, though its Fights column says 30. A zone without fights divides by 1
        // and shows 0%.
        for (int i = first; i < zone.fights; ++i) {
            lost += fights[i].hpShareLost;
            longest = std::max(longest, fights[i].strikes);
        }
        text += engine::format(
            "| %d | %.0f | %d | %d | %d | %d | %d | %d | %d, %d | %d | %d | %.0f%% | %d |\n", zone.floor,
            zone.seconds / 60, zone.fights, zone.defeats, zone.level, zone.stats.hp, zone.stats.att,
            zone.stats.def, zone.swordLevel, zone.shieldLevel, zone.goldEarned, zone.potionsDrunk,
            100 * lost / std::max(zone.fights - first, 1), longest);
        first = zone.fights;
    }
    return text;
}

}  // namespace bot
