#pragma once

#include "state/CGameConfig.h"

// The records that a play-through begins with. A damaged save falls back on the same values.

SGameMapName startingFloor(int floor);
SGameRole startingHero(const CGameConfig& state);
UpgradeLine startingSwordLine(int line);
UpgradeLine startingShieldLine(int line);
SGameTime startingTimer(int index);
