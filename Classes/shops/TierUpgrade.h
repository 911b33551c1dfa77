#pragma once

#include <optional>

#include "state/Records.h"

enum class Gear { Sword, Shield };

// gid::None while the hero has none.
Gid equipped(Gear gear);

// The stones that lead on from the equipped item; null without an item and at the top tier.
const UpgradeLine* upgradeLineOf(Gear gear);

// The code of the prompt box that says why the item cannot go up a tier; nothing if it can.
std::optional<int> upgradeRefusal(Gear gear);

// The item keeps its level, loses its strengthening bonus and takes the next tier's base value.
void upgradeTier(Gear gear);
