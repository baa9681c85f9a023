#pragma once

#include <vector>

#include "engine/core/enum_names.h"

namespace frellow::Solitaire {

/// The celebrations: bouncing cards, six shapes made of cards, and the plane of the travel-coin levels.
FRELLOW_ENUM(WinAnim, Default, Crown, Cup, Heart, Rocket, Star, Windmill, Plane);

/// Picks celebrations so that each shape comes once before any comes again. One serves the whole run.
class WinAnimPool {
public:
    /// A level without travel coins that draws the plane gets the bouncing cards, and leaves the plane in the pool.
    WinAnim Draw(bool hasTravelCoin);

    /// Those still to come; it is filled again when a draw finds it empty.
    std::vector<WinAnim> randomWinAnim;
};

}  // namespace frellow::Solitaire
