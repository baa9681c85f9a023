/*
 * Turns marked-up text into a flat list of letters with fonts, advances and kerning, then breaks,
 * shrinks and places them for a box. The constructor does the first part once; `letters_` does not
 * change after it, which keeps `lineStarts_` and the remembered answers valid. Set finds a scale
 * by trial: Break makes the lines, FitsIn judges them and Place turns the chosen ones into pens.
 * Lines are measured at full size throughout, against a box divided by the scale; only Place
 * multiplies by it.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include "engine/text/line_breaks.h"
#include "engine/text/markup.h"

namespace frellow {
namespace {

// In ems. The baseline lies so that capitals and digits stand in the middle of their line.
constexpr float kLineHeight = 1.2f;
constexpr float kCapHeight = 0.711f;
// From the top of the line: 0.9555 em, which leaves 0.2445 em both above the capitals and below
// the baseline.
constexpr float kBaseline = (kLineHeight + kCapHeight) / 2;

/// Keeps text from wrapping or shrinking in a box that was made to its measure.
constexpr float kTolerance = 0.05f;
// Each step halves the range: from 0.55 to 1, six of them leave the scale within about 0.007.
constexpr int kShrinkSteps = 6;

/// Joins accents to their letters, for which the fonts have glyphs of their own.
icu::UnicodeString Composed(std::string_view utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    return normalizer ? normalizer->normalize(text, status) : text;
}

bool IsUnseen(UChar32 code) {
    return code != '\n' &&
           (u_charType(code) == U_CONTROL_CHAR || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT));
}

bool IsSpace(char32_t code) {
    return u_isWhitespace(static_cast<UChar32>(code));
}

// Zero stands for no limit, which is also how Set asks for text that does not wrap.
float Limit(float length) {
    return length > 0 ? length + kTolerance : std::numeric_limits<float>::infinity();
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style_(style) {
    for (const Markup::Span& span : Markup::Parse(text, style.size)) {
        const icu::UnicodeString characters = Composed(span.text);
        for (std::int32_t i = 0; i < characters.length(); i = characters.moveIndex32(i, 1)) {
            // A tab is a control character, so it has to become a space before IsUnseen would drop
            // it. A carriage return is dropped, which leaves CR LF as a single line feed.
            const UChar32 code = characters[i] == '\t' ? ' ' : characters.char32At(i);
            if (!IsUnseen(code)) Append(code, span.size, span.color);
        }
    }
}

void TextLayout::Append(char32_t code, float size, std::optional<Color> color) {
    Letter letter{{.code = code, .size = size, .color = color}};
    // A line feed keeps a null font and no advance. That also stops kerning across it, since the
    // next letter's font cannot match, and HasMissingGlyphs skips it.
    if (code != '\n') {
        letter.font = &Font::For(code, style_.weight, style_.script);
        letter.advance = letter.font->Advance(code) * size;
        if (!letters_.empty() && letters_.back().font == letter.font) {
            letter.kerning = letter.font->Kerning(letters_.back().code, code) * size;
        }
    }
    letters_.push_back(letter);
}

const TextBlock& TextLayout::SetIn(Vec2 box) {
    if (box_ != box) block_ = Set(box);
    box_ = box;
    return block_;
}

Vec2 TextLayout::Measure(float width) {
    // Kept apart from `block_`, so measuring does not disturb what SetIn returned. Text can still
    // shrink to suit the width here, and the size is then that of the shrunken text.
    if (measuredWidth_ != width) measured_ = Set({width, 0}).size;
    measuredWidth_ = width;
    return measured_;
}

bool TextLayout::HasMissingGlyphs() const {
    return std::ranges::any_of(letters_, [](const Letter& each) { return each.font && !each.font->Has(each.code); });
}

TextBlock TextLayout::Set(Vec2 box) {
    // Breaking at full size in a wider box gives the lines of the shrunken text: a box of 200 at
    // scale 0.5 is broken at 400.
    const auto linesAt = [&](float scale) { return Break(style_.wraps ? box.x / scale : 0); };
    const auto suits = [&](float scale) {
        const Lines lines = linesAt(scale);
        return !lines.splitsWord && FitsIn(lines, box / scale);
    };

    float scale = 1;
    if (!suits(scale)) {
        // From here `scale` is the lower end of a bisection and `tooLarge` a scale that has
        // failed. With a minimum of 0.55 the first try is 0.775. The minimum itself is not tried:
        // it is the result when nothing larger suits. The floor of 0.01 keeps the divisions by the
        // scale finite.
        scale = std::clamp(style_.minScale, 0.01f, 1.0f);
        float tooLarge = 1;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float between = (scale + tooLarge) / 2;
            (suits(between) ? scale : tooLarge) = between;
        }
    }
    const Lines lines = linesAt(scale);
    TextBlock block = Place(lines, scale);
    // A split word does not count here, so text at its smallest scale may break inside a word and
    // still be said to fit.
    block.fits = FitsIn(lines, box / scale);
    return block;
}

// The space above the first line and below the last holds no ink, and may stick out.
bool TextLayout::FitsIn(const Lines& lines, Vec2 box) const {
    // One line of size 44 is 52.8 high but passes in a box of 44, as 0.2 em is taken off.
    return lines.size.x <= Limit(box.x) && lines.size.y - (kLineHeight - 1) * style_.size <= Limit(box.y);
}

TextBlock TextLayout::Place(const Lines& lines, float scale) const {
    TextBlock block{.size = lines.size * scale, .scale = scale};
    float top = 0;
    for (const Line& line : lines.each) {
        // The line's share of the spare width goes to its left: a line of 60 in a block of 100
        // starts at 20 when centred. y points up, so lower lines have more negative pens.
        Vec2 pen((lines.size.x - line.width) * style_.align.x, top - kBaseline * line.textSize);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Letter& letter = letters_[i];
            if (i > line.begin) pen.x += letter.kerning;
            if (!IsSpace(letter.code)) {
                block.letters.push_back({letter.font, letter.code, letter.size * scale, letter.color, pen * scale});
            }
            pen.x += letter.advance;
        }
        top -= kLineHeight * line.textSize * style_.lineSpacing;
    }
    return block;
}

TextLayout::Lines TextLayout::Break(float width) {
    Lines lines;
    float top = 0;
    // `begin` may equal the number of letters, so that empty text, or text that ends in a line
    // feed, still gets a last empty line.
    for (std::size_t begin = 0, next = 0; begin <= letters_.size(); begin = next) {
        std::size_t end = Reach(begin, Limit(width));
        next = end + 1;
        if (end < letters_.size() && letters_[end].code != '\n') {
            // Too wide: step back to the nearest place where a line may begin. If there is none,
            // cut where the room ran out. Reach has taken at least one letter, so the loop always
            // advances.
            next = end;
            while (next > begin && !MayStartLine(next)) --next;
            if (next == begin) {
                next = end;
                lines.splitsWord = true;
            }
            // Spaces before the break belong to neither line. With room for four letters, "aa bb"
            // stops at index 4 and steps back to 3; the first line then ends at 2.
            for (end = next; end > begin && IsSpace(letters_[end - 1].code);) --end;
        }
        const Line& line = lines.each.emplace_back(MeasureLine(begin, end));
        // The last line counts with its plain height, without the spacing: two lines of size 10 at
        // spacing 1.5 are 18 + 12 = 30 high.
        lines.size = {std::max(lines.size.x, line.width), top + kLineHeight * line.textSize};
        top += kLineHeight * line.textSize * style_.lineSpacing;
    }
    return lines;
}

std::size_t TextLayout::Reach(std::size_t begin, float width) const {
    std::size_t end = begin;
    for (float used = 0; end < letters_.size() && letters_[end].code != '\n'; ++end) {
        used += letters_[end].advance + (end > begin ? letters_[end].kerning : 0);
        // The first letter is taken however wide it is, and spaces may run past the edge instead
        // of starting a new line.
        if (used > width && end > begin && !IsSpace(letters_[end].code)) break;
    }
    return end;
}

TextLayout::Line TextLayout::MeasureLine(std::size_t begin, std::size_t end) const {
    // An empty line has no letters to give it a height, so it takes the style's size.
    Line line{.begin = begin, .end = end, .textSize = begin == end ? style_.size : 0};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += letters_[i].advance + (i > begin ? letters_[i].kerning : 0);
        line.textSize = std::max(line.textSize, letters_[i].size);
    }
    return line;
}

bool TextLayout::MayStartLine(std::size_t index) {
    // Worked out on the first wrap that needs it, so text that never overflows its width does not
    // ask ICU.
    if (lineStarts_.empty()) {
        std::u32string codes;
        for (const Letter& letter : letters_) codes += letter.code;
        lineStarts_ = FindLineStarts(codes);
    }
    return lineStarts_[index];
}

}  // namespace frellow
