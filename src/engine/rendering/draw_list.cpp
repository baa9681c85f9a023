#include "engine/rendering/draw_list.h"

namespace frellow {
namespace {

/// Neighbouring shapes, like the letters of a word, share an area as long as it does not grow much emptier for it.
constexpr float kAreaSlack = 1.5f;

float AreaOf(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

void Cover(std::vector<Rect>& areas, const Rect& rect) {
    const Rect joined = areas.empty() ? rect : areas.back().Union(rect);
    if (!areas.empty() && AreaOf(joined) <= AreaOf(areas.back()) + kAreaSlack * AreaOf(rect)) {
        areas.back() = joined;
    } else {
        areas.push_back(rect);
    }
}

/// Empties the vector, and gives back its room when that is more than twice the largest of its kind just held.
template <class T>
void Empty(std::vector<T>& items, std::size_t largest) {
    if (items.capacity() > 2 * largest) items.shrink_to_fit();
    items.clear();
}

}  // namespace

bool DrawList::Batch::Overlaps(const Rect& rect) const {
    // Newest first, as a shape mostly lies on what was drawn just before it.
    return bounds.Overlaps(rect) &&
           std::any_of(areas.rbegin(), areas.rend(), [&](const Rect& area) { return area.Overlaps(rect); });
}

void DrawList::Clear() {
    // Shapes move between batches from one picture to the next, so each batch would otherwise come to keep room for
    // the largest that any of them ever held. Measured against the largest batch, a picture like the last frees none.
    batches_.resize(count_);
    std::size_t vertices = 0;
    std::size_t indices = 0;
    std::size_t areas = 0;
    for (const Batch& batch : batches_) {
        vertices = std::max(vertices, batch.vertices.size());
        indices = std::max(indices, batch.indices.size());
        areas = std::max(areas, batch.areas.size());
    }
    for (Batch& batch : batches_) {
        batch.texture.reset();
        Empty(batch.vertices, vertices);
        Empty(batch.indices, indices);
        Empty(batch.areas, areas);
    }
    count_ = 0;
}

void DrawList::Add(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners, const Rect& bounds) {
    Batch& batch = BatchFor(texture, bounds);
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    for (int corner = 2; corner < std::ssize(corners); ++corner) {
        for (const int index : {0, corner - 1, corner}) batch.indices.push_back(first + index);
    }
    batch.bounds = batch.bounds.Union(bounds);
    Cover(batch.areas, bounds);
}

// A shape goes as far back as it can, which leaves the later batches free for what comes to lie on it.
DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, const Rect& bounds) {
    Batch* earliest = nullptr;
    std::size_t place = count_;
    for (; place > 0; --place) {
        Batch& below = batches_[place - 1];
        if (below.texture == texture) earliest = &below;
        if (below.Overlaps(bounds)) break;
    }
    if (earliest) return *earliest;

    if (count_ == batches_.size()) batches_.emplace_back();
    const auto spare = batches_.begin() + count_++;
    std::rotate(batches_.begin() + place, spare, spare + 1);
    Batch& batch = batches_[place];
    batch.texture = texture;
    batch.bounds = bounds;
    return batch;
}

bool DrawList::operator==(const DrawList& other) const {
    return std::ranges::equal(Batches(), other.Batches(), [](const Batch& a, const Batch& b) {
        return a.texture == b.texture && a.vertices == b.vertices && a.indices == b.indices;
    });
}

}  // namespace frellow
