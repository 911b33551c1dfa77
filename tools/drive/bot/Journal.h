#pragma once

#include <array>
#include <string>
#include <vector>

#include "combat/Monster.h"
#include "state/Zones.h"

namespace bot {

// One battle, from the encounter popup to its end.
struct Fight {
    int floor = 0;
    Gid foe = gid::None;
    bool instantWin = false;
    bool isRepeat = false;  // he had been beaten before, and was back
    int strikes = 0;
    double hpShareLost = 0;
    enum class End { BrokenOff, Won, Lost } end = End::BrokenOff;
};

// The hero as he leaves a zone. Counts run from the start of the round.
struct ZoneEnd {
    int floor = 0;
    double seconds = 0;
    int fights = 0;
    int defeats = 0;
    int level = 0;
    Fighter stats;  // full HP; ATT and DEF with the equipment
    int swordLevel = 0;
    int shieldLevel = 0;
    int goldEarned = 0;
    int potionsDrunk = 0;
};

// What happened in one round.
struct Journal {
    double seconds = 0;  // of the game's own clock; the bot spends none on reading
    int goldEarned = 0;
    int potionsDrunk = 0;
    std::array<int, 5> ratingsSeen{};  // encounter popups, by the number of their skulls
    std::vector<Fight> fights;
    std::vector<ZoneEnd> zoneEnds;
    int nextZoneEnd = kFloorsPerZone;

    int count(Fight::End end) const;
    // Notes the hero as he is now, and moves `nextZoneEnd` on.
    void closeZone();
    // A Markdown table with a row for each zone's end.
    std::string table() const;
};

}  // namespace bot
