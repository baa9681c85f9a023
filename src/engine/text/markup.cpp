/*
 * Splits a text at its tags into spans that each carry the size and colour in force. Parse looks
 * for bracket pairs and hands what is inside to OpenTags, which keeps one stack for colours and
 * one for sizes; a new span starts only when a tag is accepted. Strip runs the same parse and
 * joins the pieces, so both agree on what counts as a tag.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/core/strings.h"

namespace frellow::Markup {
namespace {

constexpr std::string_view kColorTag = "color=#";
constexpr std::string_view kSizeTag = "size=";
constexpr double kLargestSize = 1000;

std::optional<Color> ParseColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Stopping short of the end means a character that is no hex digit. Empty or overlong input
    // can pass this test, but the length checks below turn it away.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return Color::Hex(value);
    // The last two digits are the alpha: ff000080 gives the colour ff0000 with 128 / 255, about
    // 0.5.
    if (digits.size() == 8) return Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool isShare = text.ends_with('%');
    const std::optional<double> number = Strings::ParseDouble(text.substr(0, text.size() - isShare));
    // Written so that NaN fails as well. The limit is on the number as typed, so a percentage may
    // go up to 1000, ten times the base size.
    if (!number || !(*number > 0 && *number <= kLargestSize)) return std::nullopt;
    // A percentage is of the base size and not of an enclosing tag's, so nested ones do not
    // multiply: with a base of 40, 50% is 20 at any depth.
    return static_cast<float>(isShare ? *number * baseSize / 100 : *number);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : baseSize_(baseSize) {}

    /// Takes what stands between the brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        if (tag.starts_with(kColorTag)) return Open(colors_, ParseColor(tag.substr(kColorTag.size())));
        if (tag.starts_with(kSizeTag)) return Open(sizes_, ParseSize(tag.substr(kSizeTag.size()), baseSize_));
        return false;
    }

    Span Current() const {
        return {.size = sizes_.empty() ? baseSize_ : sizes_.back(),
                .color = colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // True even with nothing to close, so a stray closing tag vanishes from the text. As the
    // stacks are separate, colour and size tags may overlap without nesting.
    static bool Close(auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float baseSize_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

}  // namespace

std::vector<Span> Parse(std::string_view text, float size) {
    OpenTags tags(size);
    std::vector<Span> spans{tags.Current()};
    std::size_t start = 0;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find_first_of("<>", open + 1);
        // Apply changes the stacks, so it must come last, once the brackets are known to match.
        // When another `<` comes first, the search resumes there: in "a<b<size=9>" the first
        // bracket stays text and the tag still counts.
        if (close == text.npos || text[close] != '>' || !tags.Apply(text.substr(open + 1, close - open - 1))) continue;
        spans.back().text = text.substr(start, open - start);
        spans.push_back(tags.Current());
        start = close + 1;
    }
    spans.back().text = text.substr(start);
    return spans;
}

std::string Strip(std::string_view text) {
    std::string plain;
    // The size given here does not matter: it has no say in which tags are accepted, and the
    // spans' sizes are dropped.
    for (const Span& span : Parse(text, 1)) plain += span.text;
    return plain;
}

}  // namespace frellow::Markup
