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

}  // namespace

bool DrawList::Batch::Overlaps(const Rect& rect) const {
    return bounds.Overlaps(rect) && std::ranges::any_of(areas, [&](const Rect& area) { return area.Overlaps(rect); });
}

void DrawList::Clear() {
    for (Batch& batch : batches_) {
        batch.texture.reset();
        batch.vertices.clear();
        batch.indices.clear();
        batch.areas.clear();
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

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, const Rect& bounds) {
    for (std::size_t i = count_; i-- > 0;) {
        if (batches_[i].texture == texture) return batches_[i];
        if (batches_[i].Overlaps(bounds)) break;
    }
    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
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
