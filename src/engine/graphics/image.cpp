/*
 * Draws a sprite, or a plain patch of colour, into the node's local rectangle. Image::Draw rejects
 * what cannot show, then takes one of three ways: the whole picture, a clockwise sweep, or the
 * whole picture under a narrower clip. DrawWhole picks the layout for the mode, and each layout
 * turns into quads on the painter. The sweep goes round DrawWhole, so it stretches the sprite
 * whatever the mode and the borders are.
 */
#include "engine/graphics/image.h"

#include <array>
#include <cmath>

#include "engine/graphics/painter.h"

namespace frellow {
namespace {

/// The part of the sprite's texture between two points of the sprite, given in shares of it from its bottom left.
Rect UvBetween(const Sprite& sprite, Vec2 min, Vec2 max) {
    // Shares count y upwards but the texture counts it downwards, so the top of the part gives
    // uv.min. With a uv from (0, 0) to (1, 1), the lower half of the sprite, (0, 0) to (1, 0.5),
    // gives (0, 0.5) to (1, 1).
    const auto at = [&](float x, float y) { return sprite.uv.min + sprite.uv.Size() * Vec2(x, 1 - y); };
    return {at(min.x, max.y), at(max.x, min.y)};
}

void DrawSliced(const Painter& painter, const Sprite& sprite, const Rect& rect, float borderScale, Color color) {
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    const Vec2 margins = low + high;
    if (margins == Vec2(0)) return painter.Picture(sprite, rect, color);

    // A bar's round ends follow its thickness, and corners that lack room shrink without losing their shape.
    float scale = borderScale;
    // With borders on the left and right only, the ends scale with the height: ends 16 wide on a
    // sprite 32 high become 8 wide in a rectangle 16 high.
    if (margins.y == 0) scale *= rect.Size().y / sprite.size.y;
    if (margins.x == 0) scale *= rect.Size().x / sprite.size.x;
    // Both axes share the smallest scale, which keeps the corners in proportion. Margins of 32 in
    // a width of 20 bring it down to 0.625 at most, where the two sides just meet. An axis without
    // margins is passed over, as it would divide by zero.
    for (const int axis : {0, 1}) {
        if (margins[axis] > 0) scale = std::min(scale, rect.Size()[axis] / margins[axis]);
    }

    // The same four lines on each axis, once in the rectangle and once as shares of the sprite, so
    // that a cell of one grid matches the cell of the other.
    const std::array<Vec2, 4> lines{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array<Vec2, 4> shares{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            const Rect share = cell(shares);
            painter.Quad(sprite.texture, cell(lines), UvBetween(sprite, share.min, share.max), color);
        }
    }
}

void DrawFitted(const Painter& painter, const Sprite& sprite, const Rect& rect, Color color) {
    // The smaller ratio is the one at which both sides still fit. A 100 by 50 sprite in a 200 by
    // 200 rectangle has ratios of 2 and 4, and is drawn 200 by 100 in the centre.
    const Vec2 ratio = rect.Size() / sprite.size;
    painter.Picture(sprite, Rect::Around(rect.Center(), sprite.size * std::min(ratio.x, ratio.y)), color);
}

void DrawCovering(const Painter& painter, const Sprite& sprite, const Rect& rect, Color color) {
    const Vec2 ratio = rect.Size() / sprite.size;
    // Dividing by the larger ratio leaves a share of 1 on the tighter axis and crops the other.
    // Ratios of 2 and 4 give (0.5, 1), the middle half of the sprite's width at its full height.
    const Rect share = Rect::Around(Vec2(0.5f), ratio / std::max(ratio.x, ratio.y));
    painter.Quad(sprite.texture, rect, UvBetween(sprite, share.min, share.max), color);
}

void DrawTiled(const Painter& painter, const Sprite& sprite, const Rect& rect, Color color) {
    const Vec2 count = rect.Size() / sprite.size;
    // Tiles start at the bottom left. A count of 2.5 makes three columns, and the last is cut to
    // half a tile and shows only the left half of the sprite, so nothing is squeezed.
    for (int row = 0; row < std::ceil(count.y); ++row) {
        for (int column = 0; column < std::ceil(count.x); ++column) {
            const Vec2 cell(column, row);
            const Rect tile =
                rect.Intersection({rect.min + cell * sprite.size, rect.min + (cell + 1.0f) * sprite.size});
            painter.Quad(sprite.texture, tile, UvBetween(sprite, {}, tile.Size() / sprite.size), color);
        }
    }
}

/// Sweeps from twelve o'clock, one triangle for each eighth of the turn.
void DrawClockwise(const Painter& painter, const Sprite& sprite, const Rect& rect, float amount, Color color) {
    constexpr float kEighth = 45;
    const auto vertexAt = [&](Vec2 share) {
        return Vertex{rect.min + rect.Size() * share, UvBetween(sprite, share, share).min, color};
    };
    // Dividing by the larger component pushes the heading out from the circle to the edge of the
    // square. At 45 degrees both components are equal, which gives the share (1, 1), the top right
    // corner.
    const auto rimAt = [&](float degrees) {
        const Vec2 heading = Heading(90 - degrees);
        return vertexAt(0.5f + 0.5f * heading / std::max(std::abs(heading.x), std::abs(heading.y)));
    };
    const float sweep = 360 * amount;
    // Steps of 45 degrees put each corner of the rectangle at the end of a step, so no triangle
    // cuts across one. An amount of 0.3 sweeps 108 degrees: 0 to 45, 45 to 90 and 90 to 108.
    for (float from = 0; from < sweep; from += kEighth) {
        const Vertex corners[] = {vertexAt(Vec2(0.5f)), rimAt(from), rimAt(std::min(from + kEighth, sweep))};
        painter.Shape(sprite.texture, corners);
    }
}

}  // namespace

void Image::SetNativeSize() {
    GetNode().SetSize(sprite.size);
}

void Image::Build() {
    const Node& node = GetNode();
    // A zero size delta counts as no size only while the anchors coincide; with anchors apart it
    // is left as it is.
    if (sprite && node.AnchorMin() == node.AnchorMax() && node.SizeDelta() == Vec2(0)) SetNativeSize();
}

void Image::Draw(Painter& painter) const {
    const Rect rect = GetNode().LocalRect();
    if (fillAmount <= 0 || rect.IsEmpty() || !painter.Sees(rect)) return;
    if (fillAmount >= 1) return DrawWhole(painter, rect);
    if (fill == Fill::Clockwise) return DrawClockwise(painter, sprite, rect, fillAmount, color);

    const Vec2 share = fill == Fill::LeftToRight ? Vec2(fillAmount, 1) : Vec2(1, fillAmount);
    // Only the clip shrinks. The layout still gets the full rectangle, so a fill of 0.25 uncovers
    // a quarter of the picture instead of squeezing all of it into that quarter.
    DrawWhole(painter.Clipped({rect.min, rect.min + rect.Size() * share}), rect);
}

void Image::DrawWhole(const Painter& painter, const Rect& rect) const {
    // This comes before the modes because they scale by the sprite's size.
    if (!sprite) return painter.Picture(sprite, rect, color);
    switch (mode) {
        case Mode::Stretch: return DrawSliced(painter, sprite, rect, borderScale, color);
        case Mode::Fit: return DrawFitted(painter, sprite, rect, color);
        case Mode::Cover: return DrawCovering(painter, sprite, rect, color);
        case Mode::Tile: return DrawTiled(painter, sprite, rect, color);
    }
}

}  // namespace frellow
