#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "foundation/core/singleton.h"

namespace frellow {

/// The clock of every game rule. It shows the time of one fixed zone, UTC-4, so that all players share their
/// midnight, and changing the device's clock does not move it.
class DateTimeHelper final : public Singleton<DateTimeHelper> {
public:
    DateTimeHelper() { dontDestroyOnLoad = true; }

    DateTime GetTimeNow() const;

    /// The reading of GetTimeNow as Unix seconds, as if it were the device's local time. Saved expiries count so.
    std::int64_t GetTimeNowAsTimeStamp() const;

    /// What this clock showed at a true instant, simulation aside.
    DateTime TimeStampToReferenceTime(std::int64_t unixSeconds) const;

    DateTime LastDateLogin() const { return lastDateLogin_; }

    /// The midnights at which the next day, week and month begin. Weeks begin on the 1st, 8th, 15th, 22nd and 29th.
    static DateTime NextDay(DateTime now);
    static DateTime NextWeek(DateTime now);
    static DateTime NextMonth(DateTime now);

    /// The time left until each, refreshed every second.
    TimeSpan clockCountDownNewDay, clockCountDownNewWeek, clockCountDownNewMonth;
    Signal<TimeSpan> OnClockToNewDay, OnClockToNewWeek, OnClockToNewMonth;
    Signal<> OnChangeToNewDay, OnChangeToNewWeek, OnChangeToNewMonth;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnQuit() override;

private:
    struct Countdown;

    DateTime UnsimulatedNow() const;
    void LoadSimulation();
    Routine CountDown(Countdown countdown);
    Routine Simulate();

    DateTime lastDateLogin_;
    bool isSimulateDateTime_ = false;
    DateTime simulatedTime_;
};

}  // namespace frellow
