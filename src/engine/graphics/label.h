#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/graphic.h"

namespace frellow {

enum class FontWeight { Medium, Bold, Black };

/// Which face draws the characters that the Latin and Cyrillic one lacks.
enum class FontScript { Latin, Japanese, Korean };

/// How a label is set. Sizes are in the node's units.
struct TextStyle {
    float size = 44;
    Color color = kWhite;
    FontWeight weight = FontWeight::Bold;
    FontScript script = FontScript::Latin;

    /// Where the text sits in the rectangle, as an Anchor.
    Vec2 align = Anchor::kCenter;
    bool wraps = false;

    /// Text that is too large for its rectangle shrinks, down to this share of its size.
    float minScale = 0.55f;
    float outline = 0;
    Color outlineColor = kBlack;

    /// How far below the text a second copy of the outline lies.
    float shadow = 0;
    float lineSpacing = 1;

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Aligned(Vec2 value) const { return With(&TextStyle::align, value); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }

    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in its node's rectangle, sharp at any screen size. It reads <color=#rrggbb> and <size=n> tags.
/// Along an axis on which the rectangle has no size, the text takes what room it needs.
class Label final : public Graphic {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});
    ~Label() override;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    /// The style's colour is only where Graphic::color starts.
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);

    /// The text as it is read, without its tags.
    std::string PlainText() const;

    /// Whether all of it lies inside the rectangle, after wrapping and shrinking.
    bool Fits() const;
    bool HasMissingGlyphs() const;

    void Draw(Painter& painter) const override;
    Vec2 PreferredSize(float width) const override;

private:
    std::string text_;
    TextStyle style_;
};

}  // namespace frellow
