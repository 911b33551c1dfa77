#pragma once

#include "combat/Monster.h"
#include "state/CGameConfig.h"
#include "state/Hero.h"

// The hero of the game state as the rules of a fight take him: bare, and with equipment and buffs.
inline Fighter bareHero() {
    return {heroRecord().hp, heroRecord().att, heroRecord().def};
}

inline Fighter armedHero() {
    return {heroRecord().hp, effectiveAtt(), effectiveDef()};
}
