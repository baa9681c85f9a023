#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/text_style.h"

namespace frellow {

/// A character in its place. Lengths are in the node's units.
struct PlacedLetter {
    Font* font = nullptr;
    char32_t code = 0;
    float size = 0;

    /// From a colour tag.
    std::optional<Color> color;

    /// On the baseline, from the top left of the text, with y up.
    Vec2 pen{};
};

/// A text as it is set in one box.
struct TextBlock {
    std::vector<PlacedLetter> letters;
    Vec2 size{};

    /// The share of its size that the text has kept.
    float scale = 1;
    bool fits = true;
};

/// Breaks one text into lines and shrinks it to fit. It knows nothing of pixels, and remembers its last answers.
/// A box puts no limit on an axis along which it has no size.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style);

    /// Valid until it is set in another box.
    const TextBlock& SetIn(Vec2 box);

    /// The room that it takes at this width, with no limit on its height.
    Vec2 Measure(float width);

    bool HasMissingGlyphs() const;

private:
    struct Letter : PlacedLetter {
        float advance = 0;

        /// Added before it, unless it begins a line.
        float kerning = 0;
    };

    /// The letters from `begin` up to `end`, measured before shrinking.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float textSize = 0;
    };

    struct Lines {
        std::vector<Line> each;
        Vec2 size{};
        bool splitsWord = false;
    };

    void Append(char32_t code, float size, std::optional<Color> color);
    TextBlock Set(Vec2 box);
    TextBlock Place(const Lines& lines, float scale) const;
    bool FitsIn(const Lines& lines, Vec2 box) const;
    Lines Break(float width);

    /// Where the line that starts at `begin` ends: at a line feed, or before the first letter that is too much.
    std::size_t Reach(std::size_t begin, float width) const;
    Line MeasureLine(std::size_t begin, std::size_t end) const;
    bool MayStartLine(std::size_t index);

    TextStyle style_;
    std::vector<Letter> letters_;
    std::vector<bool> lineStarts_;

    std::optional<Vec2> box_;
    TextBlock block_;
    std::optional<float> measuredWidth_;
    Vec2 measured_{};
};

}  // namespace frellow
