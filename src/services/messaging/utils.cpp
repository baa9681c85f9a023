/*
 * Writes the library's tagged warnings and makes event names. A name is first broken into words by
 * spaces, losing what is not an ASCII letter or digit, and is then trimmed, lowered and joined by
 * underscores.
 */
#include "services/messaging/utils.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace frellow::Corvane::VessaLib::Runtime::Common::Utils {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsLowerOrDigit(char c) {
    return IsLower(c) || (c >= '0' && c <= '9');
}

bool BeginsWord(std::string_view text, std::size_t index) {
    if (index == 0 || !IsUpper(text[index])) return false;
    const bool isBeforeLower = index + 1 < text.size() && IsLower(text[index + 1]);
    // The second case ends a run of capitals: in "ABTest" the T follows a capital and precedes a
    // small letter, which gives "ab_test".
    return IsLowerOrDigit(text[index - 1]) || (IsUpper(text[index - 1]) && isBeforeLower);
}

}  // namespace

void VessaLibLogWarning(std::string_view tag, std::string_view message) {
    Log::Warning("VessaLib::{} -> {}", tag, message);
}

std::string NormalizeTrackingEventName(std::string_view text) {
    std::string words;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        // In "Summer_Sale" only the underscore adds a space, since the S after it follows neither
        // letter nor digit.
        if (c == '_' || c == ' ' || BeginsWord(text, index)) words += ' ';
        if (IsUpper(c) || IsLowerOrDigit(c)) words += c;
    }
    return Strings::ReplaceAll(Strings::ToLower(Strings::Trim(words)), " ", "_");
}

}  // namespace frellow::Corvane::VessaLib::Runtime::Common::Utils
