/*
 * Checks how dates are parsed, printed and added to, chiefly at the edges where text is nearly a
 * date or a sum leaves the calendar.
 */
#include "engine/core/date_time.h"

#include <limits>

#include <gtest/gtest.h>

namespace frellow {
namespace {

TEST(DateTime, ReadsOnlyRealDatesInThePattern) {
    constexpr std::string_view kPattern = "dd/MM/yy HH:mm:ss";
    EXPECT_EQ(DateTime::Parse("29/02/28 23:59:07", kPattern), DateTime(2028, 2, 29, 23, 59, 7));
    EXPECT_EQ(DateTime::Parse("01/01/70 00:00:00", kPattern), DateTime::FromUnixSeconds(0));
    EXPECT_EQ(DateTime(2028, 2, 9, 3, 4, 5).Format(kPattern), "09/02/28 03:04:05");
    // In turn: no text, 29 February in a common year, month 13, hour 24, single digits, and a
    // space at the end.
    for (const char* text :
         {"", "29/02/27 00:00:00", "01/13/27 00:00:00", "01/01/27 24:00:00", "1/1/27 00:00:00", "01/01/27 00:00:00 "}) {
        EXPECT_FALSE(DateTime::Parse(text, kPattern)) << text;
    }
}

TEST(DateTime, IsoTextKeepsTheFractionAndTheMark) {
    for (const char* text : {"0001-01-01T00:00:00", "2026-06-15T12:00:00.0000001Z", "9999-12-31T23:59:59.9999999"}) {
        EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), text);
    }
    // An offset is taken off to give UTC, here across midnight, and the fraction is filled up to
    // seven digits.
    EXPECT_EQ(DateTime::ParseIso("2026-06-15T01:00:00.5+02:30").value().ToIso(), "2026-06-14T22:30:00.5000000Z");
    EXPECT_FALSE(DateTime::ParseIso("2026-06-15T01:00:00 or so"));
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    // Ticks are 100 ns long and count from the start of year 1, which is 719,162 days before 1970.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime(2026, 1, 1).AddHours(1e300).Year(), 9999);
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min()), DateTime());
    EXPECT_EQ((DateTime(2026, 2, 27) - DateTime(2026, 3, 1, 3, 4, 5)).ToString(), "-2.03:04:05");
}

}  // namespace
}  // namespace frellow
