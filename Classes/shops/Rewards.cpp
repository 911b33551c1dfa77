/*
 * Hands out the princesses' timed rewards and keeps their cooldowns. A table ties each princess to
 * a timer, and a reward is looked up by either of them. claimReward stamps the timer's record in
 * the config and then gives a gift or starts a buff. CGameConfig::TimeUpdate works on the same
 * records: it marks a reward ready again and ends a buff whose time has run out.
 */
#include "shops/Rewards.h"

#include <algorithm>
#include <array>

#include "engine/core/Clock.h"
#include "state/Hero.h"

namespace {

constexpr int kCooldownMinutes = 240;
constexpr int kDefReward = 3;
constexpr int kAttReward = 10;
constexpr int kGoldReward = 500;
constexpr int kExpReward = 100;

// A row with a fifth value is a buff and names its element in the event document; the others are
// gifts. Princess and timer must each be unique, since a lookup stops at the first match.
constexpr std::array kRewards{
    TimedReward{2, 0, gid::YellowKey, bubble::YellowKey},
    TimedReward{4, timer::DefBuff, gid::DefRewardIcon, bubble::Def, "DEFBUFF"},
    TimedReward{5, 3, gid::RedKey, bubble::RedKey},
    TimedReward{8, 4, gid::BlueGem, bubble::BlueGem},
    TimedReward{10, 13, gid::GoldRewardIcon, bubble::Gold},
    TimedReward{12, 5, gid::BlueKey, bubble::BlueKey},
    TimedReward{13, 12, gid::ExpRewardIcon, bubble::Exp},
    TimedReward{15, 6, gid::BigPotion, bubble::Potion},
    TimedReward{16, timer::AttBuff, gid::AttRewardIcon, bubble::Att, "ATTBUFF"},
    TimedReward{18, 8, gid::RedGem, bubble::RedGem},
    TimedReward{20, timer::MissBuff, gid::MissRewardIcon, bubble::Miss, "MISSBUFF"},
};

// The caller picks the field to compare, so one search serves both princess and timer.
const TimedReward* findReward(int TimedReward::*field, int value) {
    const auto* reward = std::ranges::find(kRewards, value, field);
    return reward == kRewards.end() ? nullptr : reward;
}

struct BuffTerms {
    int minutes;
    float effect;
};

BuffTerms FindXMLRewardMessage(const TimedReward& reward) {
    const Record buff = eventXml().child(reward.buff);
    return {buff.number("TIME"), buff.real("EFFECT")};
}

int now() {
    return static_cast<int>(engine::clock::seconds());
}

// The length of a minute is a setting, with one of its own for the blue gem. At 60 seconds the
// cooldown of 240 minutes comes to 14400 seconds.
int secondsPerMinute(const TimedReward& reward) {
    return reward.picture == gid::BlueGem ? config().getGameShopReceiveRewards5MinTimes()
                                          : config().getGameShopReceiveRewardsMinTimes();
}

// TimeUpdate sets these config values back to 0 once the timer's buffEndsAt has passed.
void startBuff(int index, float effect) {
    if (index == timer::DefBuff) config().setGameDEFUP(effect);
    if (index == timer::AttBuff) config().setGameATTUP(effect);
    if (index == timer::MissBuff) {
        config().setGameMISSUP(effect);
        // Only the buff's display ends: the hero keeps what he has learnt.
        heroRecord().miss += effect;
    }
}

// Only rewards without a buff come here. What has no case of its own is taken for a key, so a new
// kind of gift needs its own case.
void giveGift(Gid gift) {
    SGameRole& hero = heroRecord();
    switch (gift) {
        case gid::BlueGem: hero.def += kDefReward; break;
        case gid::RedGem: hero.att += kAttReward; break;
        case gid::GoldRewardIcon: gainGold(kGoldReward); break;
        case gid::ExpRewardIcon: hero.exp += kExpReward; break;
        case gid::BigPotion:
            addToBag(gift);
            hero.hp = std::min(hero.hp, hero.hpMax);
            break;
        default: gainKey(gift); break;
    }
}

}  // namespace

const TimedReward* rewardOf(Gid princess) {
    return findReward(&TimedReward::princess, princess);
}

const TimedReward* rewardOfTimer(int timer) {
    return findReward(&TimedReward::timer, timer);
}

// Readiness is not checked here; that is up to the caller. Both kinds of reward set buffActive,
// and for a gift the next TimeUpdate clears it again unless buffEndsAt lies ahead.
void claimReward(const TimedReward& reward) {
    SGameTime& time = timerRecord(reward.timer);
    time.claimed = time.buffActive = true;
    time.ready = false;
    time.readyAt = now() + kCooldownMinutes * secondsPerMinute(reward);
    if (reward.buff == nullptr) return giveGift(reward.picture);

    const BuffTerms buff = FindXMLRewardMessage(reward);
    // The end is set before the buff starts, because TimeUpdate zeroes the strength of a buff
    // whose end has passed.
    time.buffEndsAt = now() + buff.minutes * secondsPerMinute(reward);
    startBuff(reward.timer, buff.effect);
}

int secondsUntilReady(int timer) {
    return timerRecord(timer).readyAt - now();
}
