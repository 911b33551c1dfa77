#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/Gid.h"

// Indexes into the list of animation names. Figures' own loops are found with idleAnimation.
namespace anim {
enum Index : int {
    WalkLeft = 0,
    WalkRight = 1,
    WalkUp = 2,
    WalkDown = 3,
    StandDown = 4,
    StandUp = 5,
    StandRight = 6,
    StandLeft = 7,
    TargetMarker = 63,
    TargetMarkerBlocked = 64,
    Strike = 65,
    CriticalStrike = 66,
    AttUp = 67,
    DefUp = 68,
    SkySwordBarrier = 69,
    Reflect = 70,
    DefAura = 71,
    CritAura = 72,
    YellowDoor = 73,  // nine door openings follow one another in the order of the doors' GIDs
    BlueDoor = 76,
    RedDoor = 79,
    Gate = 82,
    GateSwitch1 = 83,
    GateSwitch2 = 84,
    Revive = 85,
};

constexpr Index doorOpening(Gid door) {
    return static_cast<Index>(YellowDoor + (door - gid::YellowDoor));
}
}  // namespace anim

// Indexes into the list of bubbles that the hub shows over princesses.
namespace bubble {
enum Index : int {
    FirstChat = 0,
    LastChat = 4,
    Crit,
    Def,
    Att,
    RedGem,
    RedKey,
    YellowKey,
    Gold,
    Exp,
    BlueGem,
    BlueKey,
    Miss,
    Potion,
};
}  // namespace bubble

// What the picture tables hold for a GID that has no picture.
constexpr const char* kNoPicture = "0";

// The sprite frame of a GID.
const std::string& smallPicture(Gid id);

// The picture file that shows a monster in battle; empty for what is never fought.
const std::string& largePicture(Gid id);

const std::vector<std::string>& animationNames();

// The loop that a figure plays while it stands on a map, if it has one.
std::optional<anim::Index> idleAnimation(Gid id);

std::vector<std::string> bubblePictures();
