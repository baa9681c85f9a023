/*
 * Draws a coloured patch as a fan of triangles and lays overlapping random cards along lines, such
 * as its border. A line is first cut at its corners; each piece is then measured, and cards are
 * spread evenly over it, each turned along the chord between the two points it spans.
 */
#include "solitaire/celebration/card_patch.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/graphics/painter.h"
#include "solitaire/cards/card.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "solitaire/table_geometry.h"

namespace frellow::Solitaire {
namespace {

/// The share of its length by which each card lies beyond the one before.
constexpr float kCardStep = 0.72f;

/// A line that turns by more than this has a corner.
constexpr float kCornerDegrees = 30;

float LengthOf(std::span<const Vec2> line) {
    float length = 0;
    for (std::size_t index = 1; index < line.size(); ++index) length += Length(line[index] - line[index - 1]);
    return length;
}

Vec2 PointAlong(std::span<const Vec2> line, float distance) {
    for (std::size_t index = 1; index < line.size(); ++index) {
        const float length = Length(line[index] - line[index - 1]);
        // A segment of no length fails this test for a distance of zero or more, so the division
        // is never by zero.
        if (distance < length) return Lerp(line[index - 1], line[index], distance / length);
        distance -= length;
    }
    return line.back();
}

/// The first card begins where the line does, and the last ends with it.
void LayCardsAlongCurve(Node& parent, std::span<const Vec2> curve, float cardScale) {
    const float cardLength = kCardSize.y * cardScale;
    const float length = LengthOf(curve);
    const float room = std::max(length - cardLength, 0.0f);
    // Rounding up keeps the gap at or below kCardStep. A line of 10 with cards of 2 has room 8,
    // and 8 / 1.44 = 5.6 gives 6 steps: 7 cards, 1.33 apart.
    const int steps = static_cast<int>(std::ceil(room / (cardLength * kCardStep)));
    for (int step = 0; step <= steps; ++step) {
        // A line no longer than a card has zero steps and gets one card; the test for step 0
        // avoids dividing zero by zero.
        const float start = step == 0 ? 0 : room * static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 head = PointAlong(curve, start);
        const Vec2 foot = PointAlong(curve, start + cardLength);
        AddRandomCard(parent, Lerp(head, foot, 0.5f), AngleOf(head - foot) - 90, cardScale);
    }
}

bool IsCorner(const std::vector<Vec2>& line, std::size_t index) {
    const float turn = AngleOf(line[index + 1] - line[index]) - AngleOf(line[index] - line[index - 1]);
    // The remainder handles the wrap of angles: from 170 to -170 degrees is a turn of 20, not
    // -340. The index needs a neighbour on both sides.
    return std::abs(std::remainder(turn, 360.0f)) > kCornerDegrees;
}

}  // namespace

Node& AddRandomCard(Node& parent, Vec2 position, float angle, float scale) {
    Node& card = AddCardPicture(parent, CardSpriteManager::GetRandomSprite(), {});
    return card.SetLocalPosition({position, 0}).SetAngle(angle).SetScale(scale);
}

void LayCardsAlong(Node& parent, const std::vector<Vec2>& line, float cardScale) {
    for (std::size_t first = 0, last = 1; last < line.size(); ++last) {
        // The end of the line closes the last piece. It is tested first, since IsCorner reads the
        // point after.
        if (last + 1 < line.size() && !IsCorner(line, last)) continue;
        LayCardsAlongCurve(parent, std::span(line).subspan(first, last - first + 1), cardScale);
        // Neighbouring pieces share the corner point. A closed square of five points gives four
        // pieces of two points.
        first = last;
    }
}

CardPatch& CardPatch::AddBorder(float cardScale) {
    std::vector<Vec2> outline = corners_;
    // Repeating the first corner closes the outline, so the last side gets cards too. There must
    // be at least one corner.
    outline.push_back(outline.front());
    LayCardsAlong(GetNode(), outline, cardScale);
    return *this;
}

void CardPatch::Draw(Painter& painter) const {
    // Starting from the last corner makes the first triangle the one that closes the fan.
    Vec2 previous = corners_.back();
    for (const Vec2 corner : corners_) {
        const std::array<Vertex, 3> slice{{{.position = {}, .color = middle_},
                                           {.position = std::exchange(previous, corner), .color = edge_},
                                           {.position = corner, .color = edge_}}};
        painter.Shape(nullptr, slice);
    }
}

}  // namespace frellow::Solitaire
