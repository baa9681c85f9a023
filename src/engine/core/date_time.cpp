/*
 * Does calendar arithmetic on a single count of ticks since the start of year 1, and turns it to
 * and from text. The constructor and the date operators go through FromTicks, whose clamp keeps a
 * stored count from ever being negative. Reading and writing share one token table: TakeDate
 * consumes text by a pattern, and Format produces text from one. The universal mark travels beside
 * the count; setting it does not shift the reading, so the zone conversions do both.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/time.h"

namespace frellow {
namespace {

constexpr std::int64_t kDaysBefore1970 = 719'162;
constexpr std::int64_t kTicksBefore1970 = kDaysBefore1970 * TimeSpan::kTicksPerDay;
constexpr int kFirstShortYear = 1950;

// The order matches kTokens and the parts arrays in TakeDate and Format, which are indexed by it.
enum Part { Year, ShortYear, Month, Day, Hour, Minute, Second, PartCount };
// "yyyy" must stand before "yy", since TokenAt takes the first token that fits.
constexpr std::array<std::string_view, PartCount> kTokens{"yyyy", "yy", "MM", "dd", "HH", "mm", "ss"};

std::optional<Part> TokenAt(std::string_view pattern) {
    const auto token = std::ranges::find_if(kTokens, [pattern](auto each) { return pattern.starts_with(each); });
    return token == kTokens.end() ? std::nullopt : std::optional(static_cast<Part>(token - kTokens.begin()));
}

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool Take(std::string_view& text, char c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
}

// Takes exactly `count` digits, or leaves `text` untouched. Callers ask for four at most, so the
// value fits an int.
std::optional<int> TakeDigits(std::string_view& text, std::size_t count) {
    if (text.size() < count || !std::all_of(text.begin(), text.begin() + count, IsDigit)) return std::nullopt;
    int value = 0;
    for (const char digit : text.substr(0, count)) value = value * 10 + (digit - '0');
    text.remove_prefix(count);
    return value;
}

/// Reads a date from the front of `text`, and removes it when it matches.
std::optional<DateTime> TakeDate(std::string_view& text, std::string_view pattern) {
    std::string_view rest = text;
    // Parts the pattern lacks keep these defaults: "HH:mm" gives a time on the first day of year
    // 1.
    std::array<int, PartCount> parts{1, 0, 1, 1};
    while (!pattern.empty()) {
        const std::optional<Part> part = TokenAt(pattern);
        if (!part) {
            if (!Take(rest, pattern.front())) return std::nullopt;
            pattern.remove_prefix(1);
            continue;
        }
        const std::optional<int> value = TakeDigits(rest, kTokens[*part].size());
        if (!value) return std::nullopt;
        parts[*part] = *value;
        // Maps two digits into 1950 to 2049: 50 gives 1950 + 0, and 49 gives 1950 + 99.
        if (*part == ShortYear) parts[Year] = kFirstShortYear + (*value + 100 - kFirstShortYear % 100) % 100;
        pattern.remove_prefix(kTokens[*part].size());
    }
    // The constructor would carry 31 February into March, so impossible days are refused here.
    // Year 0 is valid to chrono and needs its own test.
    const bool isDay = parts[Year] >= 1 && CalendarDay(parts[Year], parts[Month], parts[Day]).ok();
    if (!isDay || parts[Hour] > 23 || parts[Minute] > 59 || parts[Second] > 59) return std::nullopt;
    // `text` changes only on success, which lets ParseIso try a second pattern on the same input.
    text = rest;
    return DateTime(parts[Year], parts[Month], parts[Day], parts[Hour], parts[Minute], parts[Second]);
}

// The unit shrinks tenfold per digit, so ".25" gives 2,000,000 + 500,000 ticks. Past the seventh
// digit it is 0: further digits are consumed but add nothing.
TimeSpan TakeFraction(std::string_view& text) {
    if (!Take(text, '.')) return {};
    std::int64_t ticks = 0;
    std::int64_t unit = TimeSpan::kTicksPerSecond;
    while (const std::optional<int> digit = TakeDigits(text, 1)) ticks += *digit * (unit /= 10);
    return TimeSpan(ticks);
}

std::string FractionText(std::int64_t ticks) {
    const std::int64_t fraction = ticks % TimeSpan::kTicksPerSecond;
    // Padding to seven digits keeps the place value: 500 ticks become ".0000500".
    return fraction == 0 ? std::string() : fmt::format(".{:07}", fraction);
}

// One offset serves every date, whatever the season of the date being converted.
TimeSpan DeviceOffset() {
    return TimeSpan::FromSeconds(Time::UtcOffsetSeconds());
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr std::int64_t kMostWholeSeconds = DateTime::kMaxTicks / kTicksPerSecond;
    constexpr double kLimit = kMostWholeSeconds;
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(seconds)) return {};
    double whole = 0;
    // Whole seconds are multiplied as integers, because a double cannot hold every tick count of a
    // long span. Both parts keep the sign: -1.5 gives -10,000,000 - 5,000,000 ticks.
    const double fraction = std::modf(std::clamp(seconds, -kLimit, kLimit), &whole);
    return TimeSpan(static_cast<std::int64_t>(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

std::string TimeSpan::ToString() const {
    // Division would make every part negative, so the sign is written once: -90 seconds read
    // "-00:01:30".
    if (ticks_ < 0) return "-" + (-*this).ToString();
    const std::string days = Days() > 0 ? fmt::format("{}.", Days()) : std::string();
    return fmt::format("{}{:02}:{:02}:{:02}{}", days, Hours(), Minutes(), Seconds(), FractionText(ticks_));
}

// The month must be 1 to 12, as sys_days carries over only days. Hours, minutes and seconds are
// simply added, so hour 24 is the next midnight.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    *this = FromTicks(kTicksBefore1970 + days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                      minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime date;
    date.ticks_ = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    return date;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // AddSeconds limits the span before it becomes ticks, so even an extreme count ends at the
    // first or last date.
    return FromTicks(kTicksBefore1970).AsUtc().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // Splitting first avoids multiplying a huge count. Both parts share a sign, so -1500 is -1
    // second and -500 milliseconds.
    return FromUnixSeconds(milliseconds / 1000) + TimeSpan(milliseconds % 1000 * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::UtcNow() {
    return FromUnixMilliseconds(Time::UnixMilliseconds());
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    const std::optional<DateTime> date = TakeDate(text, pattern);
    // Text left over after the pattern means no match.
    return text.empty() ? date : std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const std::optional<DateTime> wholeSeconds = TakeDate(text, "yyyy-MM-ddTHH:mm:ss");
    if (!wholeSeconds) return Parse(text, "yyyy-MM-dd");
    const DateTime date = *wholeSeconds + TakeFraction(text);
    if (text.empty()) return date;
    if (text == "Z") return date.AsUtc();

    const bool isAhead = Take(text, '+');
    if (!isAhead && !Take(text, '-')) return std::nullopt;
    const std::optional<DateTime> offset = Parse(text, "HH:mm");
    if (!offset) return std::nullopt;
    // An offset ahead of universal time is subtracted: 12:00+02:00 is 10:00 universal.
    return (isAhead ? date - offset->TimeOfDay() : date + offset->TimeOfDay()).AsUtc();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day()));
}

DateTime DateTime::AsUtc(bool isUtc) const {
    DateTime marked = *this;
    marked.isUtc_ = isUtc;
    return marked;
}

DateTime DateTime::ToUniversalTime() const {
    return isUtc_ ? *this : (*this - DeviceOffset()).AsUtc();
}

DateTime DateTime::ToLocalTime() const {
    // Addition keeps the mark, so it has to be taken off here.
    return isUtc_ ? (*this + DeviceOffset()).AsUtc(false) : *this;
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Dividing before subtracting rounds down even before 1970: half a second earlier gives -1,
    // not 0.
    return ToUniversalTime().ticks_ / TimeSpan::kTicksPerSecond - kTicksBefore1970 / TimeSpan::kTicksPerSecond;
}

std::string DateTime::Format(std::string_view pattern) const {
    const TimeSpan time = TimeOfDay();
    const std::array parts{Year(), Year() % 100, Month(), Day(), time.Hours(), time.Minutes(), time.Seconds()};
    std::string text;
    while (!pattern.empty()) {
        // Tokens are replaced even inside words: the "mm" of "summer" would become minutes.
        const std::optional<Part> part = TokenAt(pattern);
        const std::size_t width = part ? kTokens[*part].size() : 1;
        text += part ? fmt::format("{:0{}}", parts[*part], width) : std::string(1, pattern.front());
        pattern.remove_prefix(width);
    }
    return text;
}

std::string DateTime::ToIso() const {
    return Format("yyyy-MM-ddTHH:mm:ss") + FractionText(ticks_) + (isUtc_ ? "Z" : "");
}

}  // namespace frellow
