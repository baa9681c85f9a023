/*
 * Places points along the winding road by distance travelled, so that equal shares lie equally far
 * apart even where the road bends. A table of lengths at 128 even heights turns a distance back
 * into a height, and RoadLine draws its stretch as short straight pieces between such points.
 */
#include "flow/map/road.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/graphics/painter.h"

namespace frellow {
namespace {

constexpr float kSwing = 270;
constexpr int kSamples = 128;

Vec2 PointAtSample(float sample) {
    const float share = sample / kSamples;
    // One full sine wave a block: x is 0 at the foot and at the top, so stacked blocks join.
    return {kSwing * std::sin(2 * std::numbers::pi_v<float> * share), share * Road::kBlockHeight};
}

/// The length of the road up to each of some evenly spaced heights.
std::array<float, kSamples + 1> MeasureRoad() {
    std::array<float, kSamples + 1> lengths{};
    for (int sample = 1; sample <= kSamples; ++sample) {
        const auto height = static_cast<float>(sample);
        lengths[sample] = lengths[sample - 1] + Length(PointAtSample(height) - PointAtSample(height - 1));
    }
    return lengths;
}

}  // namespace

Vec2 Road::PointAt(float share) {
    static const auto kLengths = MeasureRoad();
    const float length = Clamp01(share) * kLengths.back();
    // The search leaves out both ends of the table, so after[-1] and *after exist for shares 0 and
    // 1 too. Share 0 finds entry 1 with a shortfall of 1, which gives sample 0.
    const auto after = std::lower_bound(kLengths.begin() + 1, kLengths.end() - 1, length);
    const float shortfall = (*after - length) / (*after - after[-1]);
    return PointAtSample(static_cast<float>(after - kLengths.begin()) - shortfall);
}

void RoadLine::Draw(Painter& painter) const {
    constexpr int kPieces = 10;
    // Only the straight middle of the stroke, so that the pieces join.
    Rect uv = stroke_.uv;
    uv.min.x = uv.max.x = uv.Center().x;
    const float halfWidth = stroke_.size.y / 2;
    // Each piece runs on a little past both its ends, to close the gaps where the direction
    // changes.
    const float overlap = halfWidth / 4;

    Vec2 start = Road::PointAt(from_);
    for (int piece = 1; piece <= kPieces; ++piece) {
        const Vec2 end = Road::PointAt(Lerp(from_, to_, static_cast<float>(piece) / kPieces));
        const Affine along = Affine::From({start, 0}, {0, 0, AngleOf(end - start)}, Vec3(1));
        const Rect stretch{{-overlap, -halfWidth}, {Length(end - start) + overlap, halfWidth}};
        painter.Transformed(along).Quad(stroke_.texture, stretch, uv, color);
        start = end;
    }
}

}  // namespace frellow
