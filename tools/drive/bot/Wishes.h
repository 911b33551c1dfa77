#pragma once

#include <optional>

#include "bot/Tower.h"
#include "shops/TierUpgrade.h"

// What a thorough player wants, judged from the game state alone. Nothing here writes it.
namespace bot {

// Meeting it ends in a fight.
bool isFoe(Gid id);
// The hero walks over it, and nothing opens or moves him elsewhere.
bool isGround(Gid id);

// Something to pick up, or a door, barrier or mechanism that would yield now.
bool isWorthTouching(Gid id, const Grid& floor);
// A talk with this figure would move the story on.
bool hasBusiness(Gid id, int floor);

// The piece on which to spend gold now: the one that is behind, if its next level can be paid.
std::optional<Gear> gearToStrengthen();
// A piece that can go up a tier at home.
std::optional<Gear> gearToUpgrade();

// The potion to drink before meeting this foe; nothing if the hero is fit for him, or has none.
std::optional<Gid> potionBefore(Gid foe);

}  // namespace bot
