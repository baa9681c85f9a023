/*
 * Writes texts with numbered placeholders such as "{1:N0}". CompositeFormat copies the plain
 * characters and hands the inside of each placeholder to Fill, which splits it into index, width
 * and format and asks the argument for its text. FormatArg::ToString turns a number's format into
 * a NumberStyle, trying the letter form before the pattern, and FormatNumber writes the digits
 * with the separators of Culture. A FormatError ends the whole call, so no partly filled result
 * comes out.
 */
#include "foundation/locale/composite_format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "foundation/locale/culture.h"

namespace frellow {
namespace {

constexpr int kMaxPrecision = 15;
constexpr int kMaxWidth = 1000;
constexpr int kDefaultDecimals = 2;
constexpr int kGroupSize = 3;

/// What a format asks of a number.
struct NumberStyle {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

int Count(std::string_view text, char c) {
    return static_cast<int>(std::ranges::count(text, c));
}

/// Reads a letter with an optional precision, as in "N0".
std::optional<NumberStyle> StandardStyle(std::string_view format) {
    const std::string letter = Strings::ToUpper(format.substr(0, 1));
    const std::optional<int> precision = Strings::ParseInt(format.substr(1));
    // Not a letter form, so the pattern reader gets its turn: "0.##" starts with no letter, and in
    // "Lv 0" no number follows the L directly.
    if (letter < "A" || letter > "Z" || (format.size() > 1 && !precision)) return std::nullopt;

    const int digits = std::clamp(precision.value_or(letter == "D" ? 1 : kDefaultDecimals), 0, kMaxPrecision);
    if (letter == "D") return NumberStyle{.minWholeDigits = std::max(digits, 1)};
    if (letter != "N" && letter != "F") throw FormatError(fmt::format("'{}' is not a number format.", format));
    return NumberStyle{.minDecimals = digits, .maxDecimals = digits, .isGrouped = letter == "N"};
}

/// Reads a picture of the number, in which "0" is a digit that is always shown and "#" one shown when it counts.
NumberStyle PatternStyle(std::string_view format) {
    const std::size_t first = format.find_first_of("0#.");
    const std::size_t last = format.find_last_of("0#");
    if (last == format.npos) throw FormatError(fmt::format("'{}' is not a number format.", format));

    // For "$#,0.##" the prefix is "$", the whole part "#,0" and the decimals ".##": at least one
    // whole digit, up to two decimals, grouped.
    const std::string_view picture = format.substr(first, last + 1 - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(whole.size());
    return {.minWholeDigits = Count(whole, '0'),
            .minDecimals = Count(decimals, '0'),
            .maxDecimals = std::min(Count(decimals, '0') + Count(decimals, '#'), kMaxPrecision),
            .isGrouped = Count(whole, ',') > 0,
            .prefix = format.substr(0, first),
            .suffix = format.substr(last + 1)};
}

/// Halves round away from zero. A long double holds every 64-bit integer exactly.
std::string FormatNumber(long double value, const NumberStyle& style) {
    // Works on one whole number that includes the decimals: 1234.5 with two decimals becomes
    // 123450, which is cut into "1234" and "50".
    const long double scaled = std::round(std::abs(value) * std::pow(10.0L, style.maxDecimals));
    // Padding to the whole digits and decimals together keeps the cut below in range: 0.05 with
    // "F2" is 5, padded to "005", and gives "0" and "05".
    std::string whole = fmt::format("{:0{}.0f}", scaled, std::max(style.minWholeDigits + style.maxDecimals, 1));
    std::string decimals = whole.substr(whole.size() - style.maxDecimals);
    whole.resize(whole.size() - decimals.size());

    while (std::ssize(decimals) > style.minDecimals && decimals.ends_with('0')) decimals.pop_back();
    if (!decimals.empty()) decimals.insert(0, Culture::DecimalSeparator());
    // Goes from right to left, so an inserted separator does not shift the places still to come:
    // 1234567 is split at 4, then at 1.
    for (auto position = std::ssize(whole) - kGroupSize; style.isGrouped && position > 0; position -= kGroupSize) {
        whole.insert(position, Culture::GroupSeparator());
    }
    // The sign goes before the prefix and is dropped when the value rounds to zero, so -0.001 with
    // "F2" has none.
    return fmt::format("{}{}{}{}{}", value < 0 && scaled > 0 ? "-" : "", style.prefix, whole, decimals, style.suffix);
}

/// Fills one placeholder, given without its braces: "index", "index,width", and either followed by ":format".
std::string Fill(std::string_view placeholder, const FormatArgs& args) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view format = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = Strings::ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : Strings::ParseInt(head.substr(comma + 1));
    // A brace in the format means that the placeholder ended too early, as "{0:{1}}" does at its
    // first closing brace.
    if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth || Count(format, '{') > 0) {
        throw FormatError(fmt::format("'{{{}}}' is not a placeholder.", placeholder));
    }
    if (*index < 0 || *index >= std::ssize(args)) throw FormatError(fmt::format("There is no argument {}.", *index));

    std::string text = args[*index].ToString(format);
    if (*width == 0) return text;
    // A positive width pads on the left, a negative one on the right; a longer text is kept whole.
    return *width > 0 ? fmt::format("{:>{}}", text, *width) : fmt::format("{:<{}}", text, -*width);
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;

    const auto* integer = std::get_if<std::int64_t>(&value_);
    const long double number = integer ? static_cast<long double>(*integer) : std::get<double>(value_);
    // Infinity and NaN have no digits to lay out, so they skip the format.
    if (format.empty() || !std::isfinite(number)) {
        if (integer) return std::to_string(*integer);
        return Strings::ReplaceAll(fmt::format("{}", std::get<double>(value_)), ".", Culture::DecimalSeparator());
    }
    const std::optional<NumberStyle> standard = StandardStyle(format);
    return FormatNumber(number, standard ? *standard : PatternStyle(format));
}

std::string CompositeFormat(std::string_view text, const FormatArgs& args) {
    std::string result;
    while (!text.empty()) {
        std::size_t length = 1;
        // Doubled braces are looked at first, so "{{0}}" comes out as "{0}" and fills nothing.
        if (text.starts_with("{{") || text.starts_with("}}")) {
            result += text.front();
            length = 2;
        } else if (text.front() != '{' && text.front() != '}') {
            result += text.front();
        } else {
            const std::size_t close = text.find('}');
            // A close of 0 is a lone closing brace, npos an opening one that never ends.
            if (close == 0 || close == text.npos) throw FormatError("A brace has no partner.");
            result += Fill(text.substr(1, close - 1), args);
            length = close + 1;
        }
        text.remove_prefix(length);
    }
    return result;
}

}  // namespace frellow
