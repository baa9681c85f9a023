#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace frellow {

/// A length of time, possibly negative, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    /// These stop at about 10,000 years either way, so no outside value can overflow a date.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The parts as a clock shows them, cut toward zero: 25 hours are 1 day and 1 hour.
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    /// As in "2.03:04:05"; the days and the fraction of a second appear only when there are any.
    std::string ToString() const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

/// A calendar date and time of day from year 1 to 9999; arithmetic stops at either end. It has no zone, but may be
/// marked as universal time. Comparisons ignore the mark. The default is the earliest date.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    constexpr DateTime() = default;

    /// A day beyond the month's end runs into the next month.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Ticks count from the start of year 1.
    static DateTime FromTicks(std::int64_t ticks);

    /// Marked as universal.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// The device's clock, which the player can change. Game rules ask DateTimeHelper instead.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    /// Reads text that matches a pattern of Format exactly. "yy" is a year from 1950 to 2049.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    /// Reads an ISO 8601 date, with or without a time. One that ends in "Z" or an offset becomes universal time.
    static std::optional<DateTime> ParseIso(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    /// The midnight at which its day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// The same reading, with the mark set or taken off.
    DateTime AsUtc(bool isUtc = true) const;

    /// These take a date without the mark as the device's local time.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    std::int64_t ToUnixSeconds() const;

    /// Replaces "yyyy", "yy", "MM", "dd", "HH", "mm" and "ss"; all else stands for itself.
    std::string Format(std::string_view pattern) const;

    /// As in "2026-06-15T12:00:00", with a fraction when there is one and "Z" when marked as universal.
    std::string ToIso() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks()).AsUtc(isUtc_); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    bool isUtc_ = false;
};

}  // namespace frellow
