/*
 * Shows text through a layout that is built on demand. Measuring, fitting and drawing all go
 * through Content, which makes the layout from the current text and style; SetText and SetStyle
 * drop it when something really changes.
 */
#include "engine/graphics/label.h"

#include <utility>

#include "engine/graphics/painter.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painting.h"

namespace frellow {

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
    color = style.color;
}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

void Label::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    // The colour is replaced only when the style's own colour changes, so a label that was tinted
    // or faded keeps that through a change of size.
    if (style.color != style_.color) color = style.color;
    style_ = style;
    layout_.reset();
}

std::string Label::PlainText() const {
    return Markup::Strip(text_);
}

bool Label::Fits() const {
    return Content().SetIn(GetNode().Size()).fits;
}

bool Label::HasMissingGlyphs() const {
    return Content().HasMissingGlyphs();
}

Rect Label::TextRect() const {
    const Rect rect = GetNode().LocalRect();
    const Vec2 size = Content().SetIn(GetNode().Size()).size;
    // The alignment is a share of the spare room: text 80 wide in a node 200 wide, aligned at 0.5,
    // starts 60 from the left.
    const Vec2 min = rect.min + (rect.Size() - size) * style_.align;
    return {min, min + size};
}

Vec2 Label::PreferredSize(float width) const {
    return Content().Measure(style_.wraps ? width : 0);
}

void Label::Draw(Painter& painter) const {
    if (text_.empty()) return;
    const Rect rect = TextRect();
    const Vec2 overhang(style_.size / 2 + style_.outline + style_.shadow);
    if (!painter.Sees({rect.min - overhang, rect.max + overhang})) return;

    const float scale = PixelsPerUnit(painter);
    const float scaleBefore = std::exchange(drawnScale_, scale);
    // A scale of 0 means that it was not drawn before, which is no zoom.
    const bool isZooming = scaleBefore != 0 && scaleBefore != scale;
    PaintText(painter.Transformed({.origin{rect.min.x, rect.max.y, 0}}), Content().SetIn(GetNode().Size()), style_,
              color, isZooming);
}

TextLayout& Label::Content() const {
    if (!layout_) layout_ = std::make_unique<TextLayout>(text_, style_);
    return *layout_;
}

}  // namespace frellow
