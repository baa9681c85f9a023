/*
 * Copies UTF-32 text into UTF-16 for ICU's line iterator, and maps its boundaries back to one flag
 * per character. The iterator comes from RunLocal and holds the text last set on it, so each call
 * sets its own before asking. The first flag stays false, because the loop begins at 1.
 */
#include "engine/text/line_breaks.h"

#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include "engine/core/run_local.h"

namespace frellow {
namespace {

/// ICU's rules, which take a while to load.
struct LineBreaker {
    LineBreaker() {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
        if (U_FAILURE(status)) throw std::runtime_error("Cannot load the rules for breaking lines.");
    }

    std::unique_ptr<icu::BreakIterator> iterator;
};

bool IsHangul(char32_t code) {
    return ublock_getCode(static_cast<UChar32>(code)) == UBLOCK_HANGUL_SYLLABLES;
}

}  // namespace

std::vector<bool> FindLineStarts(std::u32string_view text) {
    icu::UnicodeString utf16;
    for (const char32_t code : text) utf16.append(static_cast<UChar32>(code));
    icu::BreakIterator& breaks = *RunLocal<LineBreaker>().iterator;
    // The iterator refers to this string instead of copying it, so `utf16` has to stay unchanged
    // until the last isBoundary.
    breaks.setText(utf16);

    std::vector<bool> starts(text.size());
    for (std::int32_t i = 1, offset = 0; i < std::ssize(text); ++i) {
        // ICU counts in UTF-16 units, of which a character above U+FFFF takes two: after one Latin
        // letter and one emoji, index 2 is offset 3.
        offset += U16_LENGTH(text[i - 1]);
        const bool isInsideKoreanWord = IsHangul(text[i]) && u_isalnum(static_cast<UChar32>(text[i - 1]));
        starts[i] = !isInsideKoreanWord && breaks.isBoundary(offset);
    }
    return starts;
}

}  // namespace frellow
