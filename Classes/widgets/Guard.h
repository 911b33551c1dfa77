#pragma once

#include "state/CGameConfig.h"

// What the hero meets opens one screen at a time. The opener raises the guard, and the screen lowers it.

inline bool isGuardRaised() {
    return config().getGameCntNotTwoTimes() != 0;
}

// Raises it. False if it was raised already: then nothing may open.
inline bool passGuard() {
    if (isGuardRaised()) return false;
    config().setGameCntNotTwoTimes(1);
    return true;
}

inline void lowerGuard() {
    config().setGameCntNotTwoTimes(0);
}
