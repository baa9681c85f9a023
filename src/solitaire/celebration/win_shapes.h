#pragma once

#include "engine/scene/node.h"
#include "solitaire/celebration/win_anim.h"

namespace frellow::Solitaire {

/// What a shape or the plane is made from, and where it is shown.
struct WinAnimEntry {
    WinAnim type;

    /// Builds it on an empty node, with random cards. A shape fits the middle of any canvas.
    void (*build)(Node&);
    Vec3 position;
};

/// There is one for every celebration but the bouncing cards.
const WinAnimEntry& FindWinAnimEntry(WinAnim type);

}  // namespace frellow::Solitaire
