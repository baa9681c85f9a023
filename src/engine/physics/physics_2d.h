#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace frellow {

/// Lets the 2D simulation move its node. Lengths are world units and angles degrees; it weighs 1 whatever its shape.
class Body2D final : public Component {
public:
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    float AngularVelocity() const { return angularVelocity_; }

    /// These act over the next physics step.
    void AddForce(Vec2 force) { force_ += force; }
    void AddTorque(float torque) { torque_ += torque; }

    /// Gravity itself is 9.81 units a second squared, downwards.
    float gravityScale = 1;
    bool freezeRotation = false;

private:
    friend class Simulation2D;

    void OnEnable() override;

    Vec2 velocity_{};
    float angularVelocity_ = 0;
    Vec2 force_{};
    float torque_ = 0;
};

/// A box the size of its node's rectangle. Without a Body2D on the node it follows the node and is not pushed.
class Collider2D final : public Component {
public:
    /// A trigger stops nothing and reports the colliders that overlap it, whether or not either has a body.
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;

    /// The layers that it meets.
    std::uint32_t layerMask = ~0u;

    /// Raised after a physics step, on both sides of a trigger's overlap.
    Signal<Collider2D&> entered;
    Signal<Collider2D&> stayed;
    Signal<Collider2D&> exited;

private:
    void OnEnable() override;
};

namespace Physics2D {

/// In script mode the engine leaves the stepping to whoever calls Simulate.
enum class Mode { Automatic, Script };

Mode GetMode();
void SetMode(Mode mode);
void Simulate(float seconds);

}  // namespace Physics2D

}  // namespace frellow
