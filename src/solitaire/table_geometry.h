#pragma once

#include "engine/core/math.h"

// The table's measures, in world units.

namespace frellow::Solitaire {

inline constexpr int kColumnCount = 7;
inline constexpr int kFoundationCount = 4;
inline constexpr Vec2 kCardSize{140, 200};

/// The step down a column under a face-up card and under a face-down one, and the step along the talon's fan.
inline constexpr float FOUNDATION_Y_OFFSET = 60;
inline constexpr float FACE_DOWN_Y_OFFSET = 25;
inline constexpr float TALON_CARD_X_OFFSET = 50;

/// How far towards the viewer a card is lifted while it is dragged or flies, and while it turns over.
inline constexpr float Z_OFFSET_DRAGGING = 70;
inline constexpr float kFlipLift = 35;

inline constexpr float kTopRowY = 476.2f;
inline constexpr float kTableauY = 230;
inline constexpr Vec3 kStockPosition{450, kTopRowY, 1};

/// Where the talon lies for draws of one card and of three.
inline constexpr Vec3 FLIP_1_CARD{300, kTopRowY, 1};
inline constexpr Vec3 FLIP_3_CARD{250, kTopRowY, 1};

constexpr Vec3 ColumnPosition(int index) {
    return {-450 + 150 * static_cast<float>(index), kTableauY, 1};
}

constexpr Vec3 FoundationPosition(int index) {
    return {ColumnPosition(index).x, kTopRowY, 1};
}

/// From the top of the top row to the foot of the longest column that a deal can build.
inline constexpr Rect kCardArea{{-520, -740}, {520, kTopRowY + 100}};

}  // namespace frellow::Solitaire
