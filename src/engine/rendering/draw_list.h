#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

namespace frellow {

/// A corner of a shape. `uv` is in shares of the texture, from its top left.
struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color;

    bool operator==(const Vertex&) const = default;
};

/// The triangles of one picture, in screen pixels, sorted into as few batches as their overlaps allow.
/// It keeps its textures alive. Cleared, it keeps room for a picture like the last one: for each batch, at most twice
/// the largest that this one held.
class DrawList {
public:
    /// What one draw call draws.
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::vector<Vertex> vertices;

        /// Three to a triangle.
        std::vector<int> indices;

        /// Rectangles that together cover the shapes, and one around them all.
        std::vector<Rect> areas;
        Rect bounds;

        bool Overlaps(const Rect& rect) const;
    };

    void Clear();

    /// Adds a convex shape over everything so far. It joins an earlier batch when nothing since lies in its way.
    void Add(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners, const Rect& bounds);

    /// Back to front.
    std::span<const Batch> Batches() const { return {batches_.data(), count_}; }

    bool operator==(const DrawList& other) const;

private:
    Batch& BatchFor(const std::shared_ptr<Texture>& texture, const Rect& bounds);

    std::vector<Batch> batches_;
    std::size_t count_ = 0;
};

}  // namespace frellow
