#pragma once

#include "combat/Monster.h"
#include "engine/core/Geometry.h"

// The arithmetic of a fight. Nothing here touches the game state, the clock or the screen.
// `base` is the hero's current HP with his own ATT and DEF; `hero` has equipment and buffs added.

// The monster as the battle fights it: a percentage of 0 does not scale.
Fighter statsInBattle(const Monster& monster, const Fighter& base);
// The monster as the encounter popup shows it: a percentage of 0 still adds the hero's value once.
Fighter statsInEncounter(const Monster& monster, const Fighter& base);

// 1 and 2 foresee a win, 3 and 4 a loss, and 0 a fight that does not end.
int fightRating(const Fighter& hero, const Fighter& base, const Fighter& monster);
bool allowsInstantWin(int heroAtt, const Fighter& monster);

enum class Strike { Miss, Hit, Critical };

// What a tap is worth when it stops the marker's centre there. All are in the timing bar's units.
Strike judgeTap(engine::Vec2 marker, const engine::Rect& normalZone, const engine::Rect& criticalZone);
// For either side. Whatever lands deals at least 1.
int strikeDamage(int att, int def, Strike strike);

// A chance comes true when the drawn value is a multiple of its divisor.
int critDivisor(double chance);
int dodgeDivisor(float chance);
// One drawn value decides both the monster's critical and the hero's dodge, which is a Miss.
Strike monsterStrike(double monsterCrit, float heroMiss, int drawn);

// held + reward × multiplier in single precision, cut to a whole number.
int withReward(int held, int reward, float multiplier);
// The same for gold, which has a ceiling.
int withGoldReward(int held, int reward, float multiplier);

// A fight raises the level by one at most.
bool earnsLevel(int level, int exp, int needExp);
// Whether an interstitial ad follows that level, when one is due every `interval` levels.
bool interstitialDue(int level, int interval);

inline constexpr int kTopLevel = 99;
