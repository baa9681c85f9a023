#pragma once

#include <vector>

#include "engine/graphics/graphic.h"

namespace frellow::Solitaire {

/// A patch of colour with a border of random cards; the shapes of a celebration are made of these.
class CardPatch final : public Graphic {
public:
    /// All of the patch must be in sight of the node's origin. Its colour runs from
    /// `middle` there to `edge`.
    CardPatch(std::vector<Vec2> corners, Color middle, Color edge)
        : corners_(std::move(corners)), middle_(middle), edge_(edge) {}

    /// Lays cards of this share of their size along the outline.
    CardPatch& AddBorder(float cardScale);

    void Draw(Painter& painter) const override;

private:
    std::vector<Vec2> corners_;
    Color middle_;
    Color edge_;
};

/// Lays random cards along a line, overlapping and each lying along it. None lies across a corner.
void LayCardsAlong(Node& parent, const std::vector<Vec2>& line, float cardScale);

/// A picture of a random card, centred on `position`.
Node& AddRandomCard(Node& parent, Vec2 position, float angle, float scale);

}  // namespace frellow::Solitaire
