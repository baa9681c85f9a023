/*
 * Turns shapes in a painter's own space into clipped polygons in screen pixels. Quad and Triangles
 * both end in Shape, which moves and tints the corners, cuts them to the clip and hands them to
 * the draw list.
 */
#include "engine/graphics/painter.h"

#include <array>

namespace frellow {
namespace {

/// A convex shape, with room for the corners that clipping adds.
class Polygon {
public:
    void Add(const Vertex& corner) {
        if (count_ < corners_.size()) corners_[count_++] = corner;
    }

    std::span<const Vertex> Corners() const { return {corners_.data(), count_}; }

    // Starts from the first corner, so the polygon must have one.
    Rect Bounds() const {
        Rect bounds{corners_[0].position, corners_[0].position};
        for (const Vertex& corner : Corners()) bounds = bounds.Union({corner.position, corner.position});
        return bounds;
    }

    Polygon Within(const Rect& clip) const {
        return Cut(0, clip.min.x, 1).Cut(0, clip.max.x, -1).Cut(1, clip.min.y, 1).Cut(1, clip.max.y, -1);
    }

private:
    /// What lies above `limit` along the axis, or with a `side` of -1 below it.
    Polygon Cut(int axis, float limit, float side) const {
        Polygon kept;
        for (std::size_t i = 0; i < count_; ++i) {
            const Vertex& from = corners_[i];
            const Vertex& to = corners_[(i + 1) % count_];
            // Depths are positive on the side that is kept. An edge from -2 to 6 against a limit
            // of 0 has depths of -2 and 6, so t is 0.25 and the new corner lies at 0.
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0) kept.Add(from);
            // A corner right on the limit has a depth of 0: it is kept once above and adds no
            // second corner here.
            if (fromDepth * toDepth < 0) {
                const float t = fromDepth / (fromDepth - toDepth);
                kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
            }
        }
        return kept;
    }

    // Four corners of a quadrilateral, and at most one more for each of the clip's four sides.
    std::array<Vertex, 8> corners_;
    std::size_t count_ = 0;
};

}  // namespace

void Painter::Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, Color color) const {
    if (color.a <= 0 || rect.IsEmpty()) return;
    // The corners go round the rectangle, since Cut joins each one to the next.
    const Vertex corners[] = {{{rect.min.x, rect.max.y}, uv.min, color},
                              {rect.max, {uv.max.x, uv.min.y}, color},
                              {{rect.max.x, rect.min.y}, uv.max, color},
                              {rect.min, {uv.min.x, uv.max.y}, color}};
    Shape(texture, corners);
}

// Clipping here rather than on the graphics card lets masked and unmasked shapes share a batch.
void Painter::Shape(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners) const {
    Polygon polygon;
    for (const Vertex& corner : corners) {
        polygon.Add({toScreen_.Point(corner.position), corner.uv, corner.color * tint_});
    }
    const Rect bounds = polygon.Bounds();
    const Rect shown = bounds.Intersection(clip_);
    if (shown.IsEmpty()) return;
    // A shape that lies wholly inside the clip skips the cutting.
    if (shown != bounds) polygon = polygon.Within(clip_);
    list_->Add(texture, polygon.Corners(), shown);
}

void Painter::Triangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                        std::span<const std::uint16_t> indices) const {
    // One or two indices left over at the end are ignored.
    for (; indices.size() >= 3; indices = indices.subspan(3)) {
        const Vertex corners[] = {vertices[indices[0]], vertices[indices[1]], vertices[indices[2]]};
        Shape(texture, corners);
    }
}

}  // namespace frellow
