#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace frellow {

/// A flat shape on the table that rays and boxes can find while it is running: the bounds of its node's rectangle,
/// at the node's depth.
class Collider final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Moves its node at a steady velocity on every physics step.
class Body final : public Component {
public:
    /// World units a second.
    Vec3 velocity{};

private:
    void OnPhysicsStep() override;
};

namespace Physics {

/// The nearest collider on the viewer's line of sight through this world point, or null.
Collider* Raycast(Vec2 worldPoint);

/// The colliders that the box touches, those whose middle is closest to its own in x and y first.
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents);

}  // namespace Physics

}  // namespace frellow
