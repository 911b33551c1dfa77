#pragma once

#include <string>
#include <vector>

#include "combat/Monster.h"
#include "state/Records.h"

namespace bot {

// One battle, from the encounter popup to its end.
struct Fight {
    int floor = 0;
    Gid foe = gid::None;
    int rating = 0;  // the skulls that the popup showed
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
    std::vector<Fight> fights;
    std::vector<ZoneEnd> zoneEnds;

    int count(Fight::End end) const;
    // Notes the hero as he is now.
    void closeZone(int floor);
    // A Markdown table with a row for each zone's end.
    std::string table() const;
};

}  // namespace bot
