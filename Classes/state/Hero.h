#pragma once

#include "state/Documents.h"

// Rules about the hero that several screens share. All work on the game state; none saves.

// The bag may hold several entries of one item, since loot is appended without merging.
bool bagHas(Gid item);
// The count of the item's last entry, which is the one the top bar shows; 0 without one.
int bagCount(Gid item);
// Raises every entry of the item, or appends one if there is none.
void addToBag(Gid item, int count = 1);
// Always makes a new entry.
void appendToBag(Gid item, int count = 1);
// Takes one from every entry of the item and drops those that run out. False if there was none.
bool takeFromBag(Gid item);
// Drops the item's first entry, whatever its count.
void removeBagEntry(Gid item);

// A key is counted three times: in the hero record, in the bag, and in the top bar's number.
int keysHeld(Gid key);
int keysShown(Gid key);
void gainKey(Gid key);
void spendKey(Gid key);
// Copies the bag's key counts into the top bar's numbers; a colour without an entry keeps its number.
void countKeysInBag();

// Adds gold up to kMaxGold.
void gainGold(int amount);

// Fills the passage slot of flippers, wings or magma shoes.
void gainPassage(Gid item);
// Whether the hero may enter water, lava or sky.
bool canCross(Gid ground);

// Marks the stone in every sword and shield line that asks for it.
void obtainStone(Gid stone);

// What the hero's present level brings; nothing if the level document lacks it.
std::optional<LevelStats> FindPLAYERXML();
// Adds what the hero's level brings, and heals him.
void gainLevelStats();
// Applies and clears the level-up that a battle left in GameRoleLevelUp. False if there was none.
bool takePendingLevelUp();

// HP with the trained bonus, at most the maximum.
int effectiveHp();
// The hero's own value, equipment, strengthening and training, raised by the running buff and capped.
int effectiveAtt();
int effectiveDef();
// value + value × fraction in single precision, cut to a whole number, at most cap.
int buffedStat(int value, float fraction, int cap);
