#pragma once

#include "state/CGameConfig.h"
#include "state/ContentTables.h"

// What one princess hands out every four hours.
struct TimedReward {
    Gid princess;
    int timer;
    Gid picture;           // of an item, it is the item too
    bubble::Index bubble;  // over her head while it is ready
    // The event document's element with a buff's length and strength; null for any other reward.
    const char* buff = nullptr;

    bool isItem() const { return gid::isItem(picture); }
};

// Null for a princess who hands out nothing.
const TimedReward* rewardOf(Gid princess);
// Null for a timer that belongs to no princess.
const TimedReward* rewardOfTimer(int timer);

inline SGameTime& timerRecord(int timer) {
    return *config().getGameShopPrincessTimes(timer);
}

// The timer whose countdown is, or was last, shown.
inline int awaitedTimer() {
    return config().getGameShopTimeTypeNumber();
}

// Gives the reward to the hero and starts its cooldown. It does not save.
void claimReward(const TimedReward& reward);

// Negative once the moment has passed.
int secondsUntilReady(int timer);
