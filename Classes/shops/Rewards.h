#pragma once

#include "state/Gid.h"

// What one princess hands out every four hours.
struct TimedReward {
    Gid princess;
    int timer;
    Gid picture;  // of an item, it is the item too
    // The event document's element with a buff's length and strength; null for any other reward.
    const char* buff = nullptr;

    bool isItem() const { return gid::isItem(picture); }
};

// Null for a princess who hands out nothing.
const TimedReward* rewardOf(Gid princess);

// Gives the reward to the hero and starts its cooldown. It does not save.
void claimReward(const TimedReward& reward);

// Negative once the moment has passed.
int secondsUntilReady(int timer);
