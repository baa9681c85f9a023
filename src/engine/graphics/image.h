#pragma once

#include <string_view>

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace frellow {

/// A sprite in its node's rectangle, on the table or on a canvas. Without a sprite it is a plain patch of colour.
/// A node that has no size yet takes the sprite's.
class Image final : public Graphic {
public:
    enum class Mode {
        Stretch,  ///< Fills the rectangle; the sprite's borders, if any, keep their size.
        Fit,      ///< Keeps its shape inside the rectangle.
        Cover,    ///< Keeps its shape and fills the rectangle, cropped.
        Tile,
    };

    /// The way in which `fillAmount` reveals the picture.
    enum class Fill { LeftToRight, BottomToTop, Clockwise };

    Image() = default;
    explicit Image(Color tint) { color = tint; }
    explicit Image(Sprite picture, Color tint = kWhite) : sprite(std::move(picture)) { color = tint; }
    explicit Image(std::string_view spriteName, Color tint = kWhite) : Image(Sprite::Named(spriteName), tint) {}

    void SetNativeSize();

    void Draw(Painter& painter) const override;
    Vec2 PreferredSize(float) const override { return sprite.size; }

    Sprite sprite;
    Mode mode = Mode::Stretch;
    Fill fill = Fill::LeftToRight;
    float fillAmount = 1;
    float borderScale = 1;

private:
    void Build() override;
    void DrawWhole(const Painter& painter, const Rect& rect) const;
};

}  // namespace frellow
