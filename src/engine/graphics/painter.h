#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "engine/rendering/draw_list.h"

namespace frellow {

/// What a graphic draws with. It takes shapes in one space, and adds them to a draw list moved, tinted and clipped.
/// Cheap to copy, and valid only during the Draw call. Without a texture a shape is a plain patch of colour.
class Painter {
public:
    /// The clip is in screen pixels.
    Painter(DrawList& list, const Affine& toScreen, Color tint, const Rect& clip)
        : list_(&list), toScreen_(toScreen), tint_(tint), clip_(clip) {}

    const Affine& ToScreen() const { return toScreen_; }

    /// Whether any of the rectangle could show.
    bool Sees(const Rect& rect) const { return toScreen_.Bounds(rect).Overlaps(clip_); }

    /// A painter for a space within this one's.
    Painter Transformed(const Affine& inner) const { return {*list_, toScreen_ * inner, tint_, clip_}; }

    /// A painter that takes screen pixels from the top left.
    Painter InScreenSpace() const { return {*list_, {}, tint_, clip_}; }
    Painter Clipped(const Rect& rect) const {
        return {*list_, toScreen_, tint_, clip_.Intersection(toScreen_.Bounds(rect))};
    }

    /// The top of the picture, `uv.min.y`, lies at the rectangle's greatest y.
    void Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, Color color) const;
    void Picture(const Sprite& sprite, const Rect& rect, Color color) const {
        Quad(sprite.texture, rect, sprite.uv, color);
    }

    /// A triangle or a convex quadrilateral.
    void Shape(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners) const;

    /// Three indices to a triangle.
    void Triangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                   std::span<const std::uint16_t> indices) const;

private:
    DrawList* list_;
    Affine toScreen_;
    Color tint_;
    Rect clip_;
};

}  // namespace frellow
