#pragma once

#include <optional>
#include <string>

#include "state/Gid.h"

// The three numbers that decide a fight.
struct Fighter {
    int hp = 0;
    int att = 0;
    int def = 0;

    bool operator==(const Fighter&) const = default;
};

// Something that can be fought, as the monster document describes it.
struct Monster {
    std::string name;
    std::string message;
    Fighter stats;
    // Percentages by which a monster that keeps pace with the hero outgrows him.
    std::optional<int> hpAdd;
    std::optional<int> attAdd;
    std::optional<int> defAdd;
    double crit = 0;  // the chance of a critical strike
    int exp = 0;
    int gold = 0;
    Gid dropItem = gid::None;
    int critPos = 0;         // the slot of the critical zone on the timing bar
    float critLength = 1;    // that zone's horizontal scale
    float sweepTime = 1.5F;  // the seconds that the marker takes to cross the bar
};

// From the document of the running round.
Monster readMonster(Gid id);

// The two final figures wear the looks of the rivals of floor 90.
constexpr Gid lookOf(Gid id) {
    if (id == gid::HiddenEndBoss) return gid::SunKing;
    return id == gid::FinalBoss ? gid::NightQueen : id;
}
