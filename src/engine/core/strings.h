#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. Changes and comparisons of case touch only ASCII letters.
namespace frellow::Strings {

/// Without the Unicode white space at either end.
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Orders the keys of a map or set without regard to case.
struct LessIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

/// At most `count` whole characters from the start.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

/// A flag as logs and events write it.
constexpr std::string_view TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These read the whole text, allow white space around it and a sign, and give nothing when it is out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Escapes all but letters, digits and "-._~", so that the text can stand anywhere in a link.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

std::string Base64(std::string_view bytes);
std::string Hex(std::string_view bytes);

/// Nothing unless the text is standard Base64 with its padding.
std::optional<std::string> FromBase64(std::string_view text);

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

}  // namespace frellow::Strings
