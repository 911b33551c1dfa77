/*
 * Counts the seconds played and decides from the player's status when to interrupt. RealName()
 * asks the host, whose answer reaches certificationInfoCall(); the first one that is not Adult
 * loads the stored counts and starts the timer. Each tick then counts, saves now and then, and
 * applies the rules. An Adult answer stops the timer. All of this state is static, so it survives
 * a change of scene.
 */
#include "platform/RealNameSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/storage/Store.h"
#include "platform/GlobalSchedule.h"
#include "platform/HostCall.h"

using engine::store;

namespace {

constexpr const char* kHostClass = "com/vorlix/RealNameSystem";

constexpr const char* kYearKey = "rn_y";
constexpr const char* kMonthKey = "rn_m";
constexpr const char* kDayKey = "rn_d";
constexpr const char* kDailyKey = "rn_tl_1";
constexpr const char* kTotalKey = "rn_tl_2";

constexpr int kSecondsBetweenSaves = 60;
constexpr int kUnverifiedSeconds = 60 * 60;
constexpr int kMinorDailySeconds = 90 * 60;
constexpr int kMinorFirstHour = 8;
// The last hour is still allowed: 21:59 passes, 22:00 does not.
constexpr int kMinorLastHour = 21;

constexpr const char* kMustVerify =
    "应国家新闻出版署发布的《关于防止未成年人沉迷网络游戏的通知》您必须完成实名认证";
constexpr const char* kNotAtNight =
    "应国家新闻出版署发布的《关于防止未成年人沉迷网络游戏的通知》您每天晚上22点后到早上8点前不得进行游戏";
constexpr const char* kDayUsedUp =
    "应国家新闻出版署发布的《关于防止未成年人沉迷网络游戏的通知》您的每天在线时长不得超过1.5小时";
constexpr const char* kDone = "已完成";
constexpr const char* kTakeABreak = "休息一下";

// The counted day, in the fields of std::tm.
struct Day {
    // As in std::tm, years count from 1900 and months from 0.
    int year;
    int mon;
    int day;

    bool operator==(const Day&) const = default;
};

// A damaged count must neither overflow as it grows nor buy time by being negative.
int storedSeconds(const char* key) {
    return std::clamp(store().getInt(key), 0, std::numeric_limits<int>::max() / 2);
}

}  // namespace

void RealNameSystem::getCertificationInfo() {
    callHost({kHostClass, "getCertificationInfo", "()V"}, kDoesNotExist);
}

void RealNameSystem::showRealNameBox() {
    callHost({kHostClass, "showRealNameBox", "()V"}, kDoesNotExist);
}

std::tm RealNameSystem::getDate() {
    return engine::clock::localTime();
}

void RealNameSystem::RealName() {
    if (realNameStatus != NotAsked) return;
    // Set before asking, because the host may answer within the call, and its answer must not be
    // overwritten.
    realNameStatus = Asked;
    getCertificationInfo();
}

void RealNameSystem::reset() {
    closetSchedule();
    realNameStatus = NotAsked;
    isInitTimeControl = false;
}

void RealNameSystem::certificationInfoCall(int code, int status) {
    // A failed answer leaves the status at Asked, so RealName() will not ask again before a
    // reset().
    if (code != 0) return;
    realNameStatus = status;
    if (status == Adult) {
        closetSchedule();
    } else if (!isInitTimeControl) {
        // Raised first: initTimeControl() may open the host's dialog, and an answer from within it
        // must not start the count a second time.
        isInitTimeControl = true;
        initTimeControl();
    } else if (status == NotVerified) {
        showRealNameBox();
    }
}

void RealNameSystem::realNameBoxCall(bool result) {
    if (result) {
        underageAndUnderage();
    } else {
        realNameStatus = Adult;
        closetSchedule();
    }
}

// The day is renewed only here, so a run that lasts past midnight goes on counting into the old one.
void RealNameSystem::initTimeControl() {
    const std::tm now = getDate();
    const Day today{now.tm_year, now.tm_mon, now.tm_mday};
    Day counted{store().getInt(kYearKey), store().getInt(kMonthKey), store().getInt(kDayKey)};
    timeLength1 = storedSeconds(kDailyKey);
    timeLength2 = storedSeconds(kTotalKey);

    if (realNameStatus == NotVerified) {
        counted = today;
        showRealNameBox();
    }
    // A minor who used up 5400 seconds yesterday starts again at 0, while a restart on the same
    // day keeps the count.
    if (realNameStatus == Minor && counted != today) {
        counted = today;
        timeLength1 = 0;
    }

    store().setInt(kYearKey, counted.year);
    store().setInt(kMonthKey, counted.mon);
    store().setInt(kDayKey, counted.day);
    // Its flush comes after the three day fields are set, so day and counts are written out
    // together.
    saveCounts();
    runSchedule();
}

void RealNameSystem::saveCounts() {
    store().setInt(kDailyKey, timeLength1);
    store().setInt(kTotalKey, timeLength2);
    store().flush();
}

void RealNameSystem::runSchedule() {
    GlobalSchedule::start();
    // The first check comes at once, and its tick gives this second back.
    --timeLength1;
    --timeLength2;
    RealNameSchedule();
}

void RealNameSystem::closetSchedule() {
    GlobalSchedule::stop();
}

void RealNameSystem::RealNameSchedule() {
    ++timeLength1;
    ++timeLength2;
    // Saves at 60, 120 and so on, so a run that is cut off loses at most 59 seconds.
    if (timeLength1 % kSecondsBetweenSaves == 0) saveCounts();
    underageAndUnderage();
}

void RealNameSystem::underageAndUnderage() {
    // This limit uses the total, so a new day brings an unverified player no further hour; the
    // minor's limit below uses the daily count.
    if (realNameStatus == NotVerified && timeLength2 >= kUnverifiedSeconds) {
        showBox(kMustVerify, kDone, Button::AskAgain);
        // Past the limit this asks on every tick, even while showBox() ignores the repeats. An
        // answer from within the call may change the status, and the test below then sees the new
        // one.
        getCertificationInfo();
    }
    if (realNameStatus != Minor) return;

    const int hour = getDate().tm_hour;
    // The night rule goes first, so at 23:00 a minor is told of the hour even if the day's time is
    // used up too.
    if (hour < kMinorFirstHour || hour > kMinorLastHour) {
        showBox(kNotAtNight, kTakeABreak, Button::Quit);
    } else if (timeLength1 >= kMinorDailySeconds) {
        showBox(kDayUsedUp, kTakeABreak, Button::Quit);
    }
}
