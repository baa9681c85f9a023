#pragma once

#include "engine/core/math.h"

namespace frellow {

/// A change to how a part of the tree is drawn that leaves its transforms, and so its layout and touches, alone.
struct DrawEffect {
    Color tint = kWhite;

    /// About the middle of the node's rectangle.
    float scale = 1;

    /// In the node's units.
    Vec2 offset{};
};

/// An interface for components. While one is running, its effect applies to its node and everything beneath it.
class DrawModifier {
public:
    virtual DrawEffect Effect() const = 0;

protected:
    ~DrawModifier() = default;
};

}  // namespace frellow
