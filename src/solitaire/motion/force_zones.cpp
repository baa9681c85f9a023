/*
 * Pushes physics bodies that are inside trigger colliders. The area effector keeps a list of
 * bodies, filled and emptied by the trigger's signals, and pushes each one on every physics step;
 * the rotator steers its angle. The wind zone keeps no list and acts whenever the trigger reports
 * a body as staying.
 */
#include "solitaire/motion/force_zones.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace frellow::Solitaire {
namespace {

Collider2D& AddTrigger(Node& node) {
    Collider2D& trigger = node.GetOrAdd<Collider2D>();
    trigger.isTrigger = true;
    return trigger;
}

bool IsInMask(const Node& object, std::uint32_t mask) {
    // The shift binds before the &: mask 8 with layer 3 gives 1, with layer 2 gives 0. The layer
    // must be below 32.
    return mask >> object.Layer() & 1;
}

bool IsListed(const Node& object, const std::vector<Ref<Node>>& list) {
    return std::find(list.begin(), list.end(), &object) != list.end();
}

}  // namespace

void AreaEffector2D_2p0::Build() {
    Collider2D& trigger = AddTrigger(GetNode());
    trigger.entered.Connect(*this, &AreaEffector2D_2p0::Enter);
    trigger.exited.Connect(*this, &AreaEffector2D_2p0::Exit);
}

bool AreaEffector2D_2p0::IsMaskedOut(const Node& object) const {
    return useColliderMask && !IsInMask(object, colliderMask);
}

void AreaEffector2D_2p0::Enter(Collider2D& other) {
    const Node& object = other.GetNode();
    Body2D* body = object.Get<Body2D>();
    if (!body || IsListed(object, ignoreObjects) || IsMaskedOut(object)) return;
    // Removing it first keeps a body listed once, so a repeated entry does not double the push.
    std::erase(targets, body);
    targets.emplace_back(body);
}

void AreaEffector2D_2p0::Exit(Collider2D& other) {
    if (!IsMaskedOut(other.GetNode())) std::erase(targets, other.GetNode().Get<Body2D>());
}

void AreaEffector2D_2p0::OnPhysicsStep() {
    // Empty references must go before the loop, which dereferences every entry.
    std::erase(targets, nullptr);
    for (Body2D* body : targets) Push(*body);
}

void AreaEffector2D_2p0::Push(Body2D& body) const {
    // The drag opposes the motion and grows with the square of the speed: twice as fast means four
    // times the force.
    body.AddForce(-body.Velocity() * Length(body.Velocity()) * drag * Time::kPhysicsStep);
    // Rounding and clamping leave only the direction of the spin: 7 gives a factor of -1, while
    // 0.4 rounds to 0 and gets no torque.
    body.AddTorque(angularDrag * std::clamp(std::nearbyint(-body.AngularVelocity()), -1.0f, 1.0f));
    // Drawn afresh for each body and step: a magnitude of 10 with a variation of 2 gives 8 to 12.
    const float variation = forceVariation == 0 ? 0 : CosmeticRandom().Range(-1.0f, 1.0f) * forceVariation;
    body.AddForce(Heading(forceAngle) * (forceMagnitude + variation));
}

void AreaEffectRotator::OnFrame() {
    areaEffector->forceAngle = GetNode().SetRotation(upVector).SetWorldAngle(upVector.z).WorldAngle();
}

void Windzone2D::Build() {
    AddTrigger(GetNode()).stayed.Connect(*this, &Windzone2D::Blow);
}

void Windzone2D::Blow(Collider2D& other) {
    const Node& object = other.GetNode();
    Body2D* body = object.Get<Body2D>();
    if (!body || !IsInMask(object, layerMask) || IsListed(object, ignoredObjects)) return;
    // Normalizing takes the node's scale out of the wind, and `multiY` then weights its vertical
    // part: (0.6, 0.8) with 0.5 becomes (0.6, 0.4).
    body->AddForce(Vec2(Normalized(GetNode().ToWorld().x)) * Vec2(1, multiY) * force * Time::kPhysicsStep);
}

}  // namespace frellow::Solitaire
