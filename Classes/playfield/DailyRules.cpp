/*
 * Runs two daily offers by the clock. The reward buff is a kind and a start time in the config,
 * and shows as a raised gold or experience multiplier; applyDailyBuff has to be called again after
 * the 1800 seconds to lower it. The pop-up box keeps its count and the day of its last showing in
 * the store.
 */
#include "playfield/DailyRules.h"

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/storage/Store.h"
#include "platform/Vorlix_android.h"
#include "state/CGameConfig.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kBuffSeconds = 1800;
constexpr float kBuffFactor = 1.5F;

constexpr const char* kShowingsLeftKey = "PopBoxTimes0";
constexpr const char* kLastShowingKey = "savedTimestamp0";
constexpr int kShowingsPerDay = 2;
constexpr int kNeverShown = -1;

// Only the two multipliers that a game can start from are raised, so the buff cannot pile up.
float buffed(float multiplier, bool running) {
    // Both the plain and the raised value are recognised, so repeated calls change nothing more: 1
    // becomes 1.5 and stays there while the buff runs, then returns to 1; 2 and 3 pair up
    // likewise. Other multipliers pass through untouched.
    for (const float plain : {1.0F, 2.0F}) {
        const float raised = plain * kBuffFactor;
        if (multiplier == plain || multiplier == raised) return running ? raised : plain;
    }
    return multiplier;
}

void showBuffInMultiplier(bool running) {
    CGameConfig& state = config();
    if (state.buff == daily_buff::Gold) state.setGameGOLD(buffed(state.getGameGOLD(), running));
    if (state.buff == daily_buff::Exp) state.setGameEXP(buffed(state.getGameEXP(), running));
}

int dayStamp() {
    tzset();
    return static_cast<int>(engine::clock::seconds() / kSecondsPerDay * kSecondsPerDay + timezone);
}

}  // namespace

bool isDailyBuffDue() {
    return engine::clock::seconds() / kSecondsPerDay > config().buffTS / kSecondsPerDay;
}

void chooseDailyBuff(int kind) {
    // A buff chosen just before midnight may still be running, and nothing else would end it.
    showBuffInMultiplier(false);
    config().buff = kind;
    config().buffTS = static_cast<int>(engine::clock::seconds());
}

void applyDailyBuff() {
    showBuffInMultiplier(engine::clock::seconds() - config().buffTS < kBuffSeconds);
}

bool isPopBox() {
    engine::Store& store = engine::store();
    const int today = dayStamp();
    const int last = store.getInt(kLastShowingKey);
    int left = store.getInt(kShowingsLeftKey, kNeverShown);
    // A stamp at least one day old refills the count to 2. One that is newer than that or lies
    // ahead, as after the clock is set back, gives 0, and the early return keeps it stored.
    if (last != 0 && last != today) {
        left = last <= today - kSecondsPerDay ? kShowingsPerDay : 0;
    } else if (left == kNeverShown) {
        left = kShowingsPerDay;
    }
    if (left <= 0) return false;
    store.setInt(kShowingsLeftKey, left - 1);
    store.setInt(kLastShowingKey, today);
    store.flush();
    return true;
}

bool popBoxOnOff() {
    return Vorlix_android::everyDayPopBoxOnOff();
}
