#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/physics_2d.h"

namespace frellow::Solitaire {

/// Pushes and brakes the 2D bodies within its node's rectangle.
class AreaEffector2D_2p0 final : public Component {
public:
    bool useColliderMask = false;
    std::uint32_t colliderMask = 0;
    std::vector<Ref<Node>> ignoreObjects;

    /// In degrees, counter-clockwise from the x axis.
    float forceAngle = 0;
    float forceMagnitude = 0;
    float forceVariation = 0;
    float drag = 0;
    float angularDrag = 0;

private:
    void Build() override;
    void OnPhysicsStep() override;

    bool IsMaskedOut(const Node& object) const;
    void Enter(Collider2D& other);
    void Exit(Collider2D& other);
    void Push(Body2D& body) const;

    std::vector<Ref<Body2D>> targets;
};

/// Holds its node, and with it an effector's push, in one direction however its parents turn.
class AreaEffectRotator final : public Component {
public:
    Ref<AreaEffector2D_2p0> areaEffector;

    /// Euler angles in degrees.
    Vec3 upVector{0, 0, 90};

private:
    void OnFrame() override;
};

/// Blows the 2D bodies within its node's rectangle towards the node's right.
class Windzone2D final : public Component {
public:
    std::uint32_t layerMask = ~0u;
    std::vector<Ref<Node>> ignoredObjects;
    float force = 0;

    /// Multiplies the upward share of the force.
    float multiY = 1;

private:
    void Build() override;
    void Blow(Collider2D& other);
};

}  // namespace frellow::Solitaire
