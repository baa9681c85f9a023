#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/collider.h"

namespace frellow::Solitaire {

/// Moves its node to a place within its parent, at an even pace.
class MoveHelper final : public Component {
public:
    void Run(Action callback = {});

    Vec3 destination{};

    /// In seconds.
    float time = 0;
    bool runOnCreate = true;

private:
    void OnFirstFrame() override;
};

/// Sends a body round a list of points for ever, to the second one first. It needs at least one.
class MoveByPart final : public Component {
public:
    void Pause();
    void Continue() { isPause = false; }

    Ref<Body> rigidbody;
    std::vector<Ref<Node>> destinations;
    float speed = 1;

    /// How near a point counts as having reached it.
    float distanceThreshold = 1;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void Advance();
    void Steer();
    Vec3 WayToPoint() const;

    bool isPause = false;
    std::size_t currentPointIndex = 0;
};

/// Keeps its node the same size in the world, however its parents are scaled.
class FixedGlobalScale final : public Component {
public:
    void BindCurrentScale() { globalScale = GetNode().Scale(); }
    void SetGlobalScale(Vec3 scale) { globalScale = scale; }

private:
    void OnFrame() override;

    Vec3 globalScale{1};
};

}  // namespace frellow::Solitaire
