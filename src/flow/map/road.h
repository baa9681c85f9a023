#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace frellow {

/// The winding road of the map, as the sprite "map/road" draws it. Points count from the middle of a block's foot.
namespace Road {

inline constexpr float kBlockHeight = 1007;

/// The point so far along one block's road, from 0 at its foot to 1 at its top.
Vec2 PointAt(float share);

}  // namespace Road

/// A line down the middle of the road, between two shares of its length.
class RoadLine final : public Graphic {
public:
    RoadLine(float from, float to) : from_(from), to_(to) {}

    void Draw(Painter& painter) const override;

private:
    float from_;
    float to_;
    Sprite stroke_ = Sprite::Named("map/road_line");
};

}  // namespace frellow
