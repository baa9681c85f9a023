#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/graphic.h"
#include "engine/text/text_style.h"

namespace frellow {

class TextLayout;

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

    /// The part of the node's space that the lines take up.
    Rect TextRect() const;

    void Draw(Painter& painter) const override;
    Vec2 PreferredSize(float width) const override;

private:
    TextLayout& Content() const;

    std::string text_;
    TextStyle style_;

    /// Made when it is first asked for, so text that nobody sees or measures costs nothing.
    mutable std::unique_ptr<TextLayout> layout_;

    /// Screen pixels to a unit when it was last drawn, or 0.
    mutable float drawnScale_ = 0;
};

}  // namespace frellow
