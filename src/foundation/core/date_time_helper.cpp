/*
 * Keeps the game's clock, real or simulated, and signals each new day, week and month. OnCreate
 * restores the last login and any simulation from the prefs, and OnQuit writes back what the next
 * OnCreate reads. OnFirstFrame starts an endless countdown for each kind of boundary, and a
 * routine that moves simulated time on. The countdowns read GetTimeNow, so a simulated clock
 * drives them too.
 */
#include "foundation/core/date_time_helper.h"

#include "engine/async/routine.h"
#include "engine/core/log.h"
#include "engine/files/prefs.h"
#include "platform/device/time_source.h"

namespace frellow {
namespace {

/// Atlantic Standard Time, which has no daylight saving here.
constexpr TimeSpan kReferenceOffset(-4 * TimeSpan::kTicksPerHour);

constexpr int kDaysInWeek = 7;
constexpr int kLastDayOfFullWeeks = 28;

constexpr std::string_view kLastLoginKey = "key_save_last_date_login";
constexpr std::string_view kIsSimulatingKey = "key_save_is_simulate_time";
constexpr std::string_view kSimulatedTimeKey = "key_save_simulated_time";
constexpr std::string_view kLastRealLoginKey = "key_save_last_real_date_login";
constexpr std::string_view kStoredPattern = "dd/MM/yy HH:mm:ss";

std::optional<DateTime> StoredDate(std::string_view key) {
    return DateTime::Parse(Prefs::GetString(key), kStoredPattern);
}

void StoreDate(std::string_view key, DateTime date) {
    Prefs::SetString(key, date.Format(kStoredPattern));
}

// 03:00 UTC on the 2nd reads as 23:00 on the 1st, unless the time source uses local time.
DateTime ToReferenceTime(DateTime utc) {
    return TimeSource::UsesLocalTime() ? utc.ToLocalTime() : (utc + kReferenceOffset).AsUtc(false);
}

}  // namespace

/// One kind of boundary, and the members that tell of it.
struct DateTimeHelper::Countdown {
    std::string_view eventName;
    DateTime (*nextBoundary)(DateTime now);
    // These refer to the helper's own members, so the copy that a routine holds still updates the
    // public fields.
    TimeSpan& timeLeft;
    Signal<TimeSpan>& ticked;
    Signal<>& reached;
};

DateTime DateTimeHelper::GetTimeNow() const {
    return isSimulateDateTime_ ? simulatedTime_ : UnsimulatedNow();
}

std::int64_t DateTimeHelper::GetTimeNowAsTimeStamp() const {
    return GetTimeNow().ToUnixSeconds();
}

DateTime DateTimeHelper::TimeStampToReferenceTime(std::int64_t unixSeconds) const {
    return ToReferenceTime(DateTime::FromUnixSeconds(unixSeconds));
}

DateTime DateTimeHelper::UnsimulatedNow() const {
    return ToReferenceTime(DateTime::FromUnixMilliseconds(TimeSource::UnixMilliseconds()));
}

DateTime DateTimeHelper::NextDay(DateTime now) {
    return now.Date().AddDays(1);
}

DateTime DateTimeHelper::NextWeek(DateTime now) {
    // The last week is cut short by the month's end, so from the 29th on the next one begins on
    // the 1st. Otherwise the 10th gives 7 - 9 % 7 = 5 days, which leads to the 15th.
    if (now.Day() > kLastDayOfFullWeeks) return NextMonth(now);
    return now.Date().AddDays(kDaysInWeek - (now.Day() - 1) % kDaysInWeek);
}

DateTime DateTimeHelper::NextMonth(DateTime now) {
    // December gives 12 / 12 = 1 more year and month 12 % 12 + 1 = 1.
    return {now.Year() + now.Month() / 12, now.Month() % 12 + 1, 1};
}

void DateTimeHelper::OnCreate() {
    Singleton::OnCreate();
    if (IsDoomed()) return;

    lastDateLogin_ = StoredDate(kLastLoginKey).value_or(UnsimulatedNow());
    // Seen from midnight, a minute earlier is 23:59 of the day that has just ended.
    OnChangeToNewDay.Connect(*this, [this] { lastDateLogin_ = GetTimeNow().AddMinutes(-1); });
    LoadSimulation();
}

/// Simulated time goes on while the game is closed.
void DateTimeHelper::LoadSimulation() {
    const DateTime realNow = UnsimulatedNow();
    const std::optional<DateTime> simulated = StoredDate(kSimulatedTimeKey);
    const std::optional<DateTime> lastRealLogin = StoredDate(kLastRealLoginKey);
    isSimulateDateTime_ = Prefs::GetInt(kIsSimulatingKey) != 0;
    simulatedTime_ = simulated.value_or(realNow);
    if (!simulated || !lastRealLogin) return;

    // Simulated 10:00 saved at real 08:00 becomes 11:30 when the game starts at real 09:30.
    simulatedTime_ = *simulated + (realNow - *lastRealLogin);
    StoreDate(kLastRealLoginKey, realNow);
}

void DateTimeHelper::OnFirstFrame() {
    Start(CountDown({"OnChangeToNewDay", NextDay, clockCountDownNewDay, OnClockToNewDay, OnChangeToNewDay}));
    Start(CountDown({"OnChangeToNewWeek", NextWeek, clockCountDownNewWeek, OnClockToNewWeek, OnChangeToNewWeek}));
    Start(CountDown({"OnChangeToNewMonth", NextMonth, clockCountDownNewMonth, OnClockToNewMonth, OnChangeToNewMonth}));
    if (isSimulateDateTime_) Start(Simulate());
}

Routine DateTimeHelper::CountDown(Countdown countdown) {
    countdown.reached.Connect(*this, [name = countdown.eventName] { Log::Error("{} was triggered", name); });
    for (;;) {
        // The boundary stays fixed until it is reached. Worked out anew each second, it would move
        // on to the next midnight and the time left would never come to zero.
        const DateTime boundary = countdown.nextBoundary(GetTimeNow());
        for (bool isReached = false; !isReached;) {
            // A tick may come after the boundary, and the negative rest then counts as zero. After
            // a gap of several days the signal fires once, not once for each day.
            countdown.timeLeft = std::max(boundary - GetTimeNow(), TimeSpan());
            isReached = countdown.timeLeft == TimeSpan();
            Guarded([&] { countdown.ticked.Emit(countdown.timeLeft); });
            if (isReached) Guarded([&] { countdown.reached.Emit(); });
            co_await RealSeconds(1);
        }
    }
}

Routine DateTimeHelper::Simulate() {
    for (;;) {
        co_await RealSeconds(1);
        simulatedTime_ = simulatedTime_.AddSeconds(1);
    }
}

void DateTimeHelper::OnQuit() {
    lastDateLogin_ = GetTimeNow();
    StoreDate(kLastLoginKey, lastDateLogin_);
    Prefs::SetInt(kIsSimulatingKey, isSimulateDateTime_ ? 1 : 0);
    StoreDate(kSimulatedTimeKey, simulatedTime_);
    // This is the real clock even during a simulation, since LoadSimulation measures the time away
    // with it.
    StoreDate(kLastRealLoginKey, UnsimulatedNow());
}

}  // namespace frellow
