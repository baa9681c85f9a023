/*
 * Checks the game clock: its own zone, the change of day and week, simulated time and the dates it
 * stores. Time is virtual, so Run and Away pass seconds or hours without waiting for them. Stored
 * dates are read at launch, which is why tests that plant or check them start the game again.
 */
#include "engine/files/prefs.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/fb_utils.h"
#include "platform/device/time_source.h"
#include "tests/foundation/support/foundation_test.h"

namespace frellow {
namespace {

constexpr int kHour = 3600;

/// Runs start on 15 June 2026 at noon in UTC, which the game clock shows as eight in the morning.
class ClockTest : public FoundationTest {
protected:
    static DateTimeHelper& Clock() { return *DateTimeHelper::Instance(); }

    // The dates are written and saved before the game is stopped, so the new launch finds them.
    void RelaunchWith(const std::map<std::string, std::string>& dates, bool isSimulating) {
        for (const auto& [key, text] : dates) Prefs::SetString(key, text);
        Prefs::SetInt("key_save_is_simulate_time", isSimulating);
        Prefs::Save();
        Kill();
        Launch();
    }
};

TEST_F(ClockTest, NeitherTheDevicesZoneNorItsClockMovesIt) {
    Kill();
    std::int64_t wallClock = settings.virtualStart;
    settings.wallClock = [&] { return wallClock; };
    settings.utcOffsetSeconds = 9 * kHour;
    Launch();
    // The wall clock counts in milliseconds. Setting it two hours ahead must leave the game clock
    // at eight.
    wallClock += 2 * kHour * 1000;
    EXPECT_EQ(Clock().GetTimeNow(), DateTime(2026, 6, 15, 8));
    EXPECT_EQ(Clock().TimeStampToReferenceTime(0), DateTime(1969, 12, 31, 20));

    // With local time both changes count: noon plus two hours on the clock plus nine for the zone
    // is 23:00.
    TimeSource::SetUsesLocalTime(true);
    EXPECT_EQ(Clock().GetTimeNow(), DateTime(2026, 6, 15, 23));
    EXPECT_EQ(Clock().GetTimeNowAsTimeStamp(), wallClock / 1000);
    EXPECT_EQ(Clock().TimeStampToReferenceTime(0), DateTime(1970, 1, 1, 9));
    // The setting refers to the local wallClock, so the game has to stop before that variable goes
    // out of scope.
    Kill();
}

TEST_F(ClockTest, WeeksAreCountedWithinTheMonth) {
    // Weeks start on days 1, 8, 15, 22 and 29, and the last is cut off by the end of the month:
    // from 29 January the next one starts on 1 February. The time of day is dropped.
    const std::pair<DateTime, DateTime> cases[] = {{{2026, 1, 1}, {2026, 1, 8}},  {{2026, 1, 7, 23}, {2026, 1, 8}},
                                                   {{2026, 1, 8}, {2026, 1, 15}}, {{2026, 1, 28}, {2026, 1, 29}},
                                                   {{2026, 1, 29}, {2026, 2, 1}}, {{2026, 2, 22}, {2026, 3, 1}},
                                                   {{2026, 12, 31}, {2027, 1, 1}}};
    for (const auto& [now, next] : cases) EXPECT_EQ(DateTimeHelper::NextWeek(now).ToIso(), next.ToIso());
}

TEST_F(ClockTest, MidnightIsAnnouncedOnceEvenWhileGameTimeStands) {
    int newDays = 0;
    Clock().OnChangeToNewDay.Connect(owner, [&] { ++newDays; });
    // With game time standing still, the countdown has to run on real time.
    Time::SetScale(0);
    Frames();
    // From eight to midnight is 16 hours, so this stops five seconds short. Two seconds later
    // roughly three are left, and the further eight end five seconds past midnight.
    Away(16 * kHour - 5);
    Run(2);
    EXPECT_NEAR(Clock().clockCountDownNewDay.TotalSeconds(), 3.5, 0.6);
    EXPECT_EQ(newDays, 0);

    Run(8);
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(Clock().clockCountDownNewDay.Hours(), 23);
    // The new day itself does not move the last login; the launch below does.
    EXPECT_EQ(Clock().LastDateLogin().Format("dd HH:mm"), "15 23:59");
    EXPECT_EQ(Logged("OnChangeToNewDay was triggered"), 1);
    // The 15th and 16th fall in the same week, which runs from day 15 to 21.
    EXPECT_EQ(Logged("OnChangeToNewWeek was triggered"), 0);

    Relaunch();
    EXPECT_EQ(Clock().LastDateLogin(), DateTime(2026, 6, 16, 0, 0, 5));
}

TEST_F(ClockTest, SimulatedTimeGoesOnWhileTheGameIsClosed) {
    // Two hours lie between the stored real time of six and the launch at eight, so the simulated
    // ten o'clock resumes at twelve.
    RelaunchWith(
        {{"key_save_simulated_time", "01/01/30 10:00:00"}, {"key_save_last_real_date_login", "15/06/26 06:00:00"}},
        true);
    Run(3.5);
    EXPECT_EQ(Clock().GetTimeNow(), DateTime(2030, 1, 1, 12, 0, 3));
    Relaunch();
    EXPECT_EQ(Clock().GetTimeNow().Format("yyyy HH:mm:ss"), "2030 12:00:03");
}

TEST_F(ClockTest, AStoredDateThatDoesNotReadCountsAsAbsent) {
    // 31 February is not carried over into March: like the word, it is dropped and the present
    // time is used.
    RelaunchWith({{"key_save_last_date_login", "31/02/26 00:00:00"}, {"key_save_simulated_time", "soon"}}, true);
    EXPECT_EQ(Clock().LastDateLogin(), DateTime(2026, 6, 15, 8));
    EXPECT_EQ(Clock().GetTimeNow(), DateTime(2026, 6, 15, 8));
}

TEST_F(ClockTest, TheInstallDayEndsAtTheGameClocksMidnightAndDayZeroAtTheDevices) {
    EXPECT_TRUE(FBUtils::IsDay0());
    EXPECT_EQ(FBUtils::GetLifetimeDay(), 0);
    PlayerSave().day0 = FBUtils::GetLocalTimeStamp();

    // It is now 01:00 on the 16th in UTC but 21:00 on the 15th on the game clock. Three more hours
    // bring the game clock exactly to midnight.
    Away(13 * kHour);
    EXPECT_FALSE(FBUtils::IsDay0());
    EXPECT_EQ(FBUtils::GetLifetimeDay(), 0);
    Away(3 * kHour);
    EXPECT_EQ(FBUtils::GetLifetimeDay(), 1);

    // An install time in the future counts as day 0, not as a negative day.
    PlayerSave().day0 += 100 * kHour;
    EXPECT_EQ(FBUtils::GetLifetimeDay(), 0);
}

}  // namespace
}  // namespace frellow
