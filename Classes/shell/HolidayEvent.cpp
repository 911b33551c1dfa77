/*
 * Keeps a seven-day gift event in three stored values: a begun flag, the start time and the
 * claimed day. The start is written once, and isGiftDue() and recordClaim() both count whole days
 * from it, so beginOnFirstRun() has to come before them.
 */
#include "shell/HolidayEvent.h"

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/storage/Store.h"

using engine::store;

namespace {

constexpr const char* kBegunKey = "sexday";
constexpr const char* kStartKey = "sextime";
constexpr const char* kClaimedDayKey = "mubao";  // counted from 1

constexpr int kEventDays = 7;
constexpr int kDaySeconds = 86400;

// The start is stored in 32 bits, so the difference is taken in 32 bits too.
int daysSinceStart() {
    return static_cast<std::int32_t>(engine::clock::seconds() - store().getInt(kStartKey)) / kDaySeconds;
}

}  // namespace

void holiday::beginOnFirstRun() {
    if (store().getBool(kBegunKey)) return;
    store().setInt(kClaimedDayKey, 0);
    store().setBool(kBegunKey, true);
    store().setInt(kStartKey, static_cast<std::int32_t>(engine::clock::seconds()));
    store().flush();
}

bool holiday::isGiftDue() {
    const int days = daysSinceStart();
    // On day 0 the stored 0 passes; the claim stores 1, which fails until 86400 seconds after the
    // start.
    return days >= 0 && days < kEventDays && store().getInt(kClaimedDayKey) <= days;
}

void holiday::recordClaim() {
    store().setInt(kClaimedDayKey, daysSinceStart() + 1);
    store().flush();
}
