/*
 * Three movers that run on different clocks: a tween carries the first by itself, physics steps
 * steer the second through its velocity, and the third works its scale out anew each frame.
 */
#include "solitaire/motion/movers.h"

#include "engine/animation/tween.h"

namespace frellow::Solitaire {

void MoveHelper::OnFirstFrame() {
    if (runOnCreate) Run();
}

void MoveHelper::Run(Action callback) {
    Tween move = TweenLocalPosition(GetNode(), destination, time).Ease(Linear);
    if (callback) move.OnComplete(*this, std::move(callback));
}

void MoveByPart::Pause() {
    isPause = true;
    // A paused step returns before it steers, so the body would coast on at its last velocity.
    // After Continue the next step sets the velocity again.
    if (rigidbody) rigidbody->velocity = {};
}

void MoveByPart::OnFirstFrame() {
    Advance();
    if (!isPause && rigidbody) Steer();
}

void MoveByPart::OnPhysicsStep() {
    if (isPause || !rigidbody) return;
    if (Length(WayToPoint()) < distanceThreshold) Advance();
    Steer();
}

void MoveByPart::Advance() {
    if (++currentPointIndex >= destinations.size()) currentPointIndex = 0;
}

void MoveByPart::Steer() {
    rigidbody->velocity = Normalized(WayToPoint()) * speed;
}

Vec3 MoveByPart::WayToPoint() const {
    return destinations.at(currentPointIndex)->Position() - rigidbody->GetNode().Position();
}

void FixedGlobalScale::OnFrame() {
    // No scale makes up for a parent's scale of 0.
    Vec3 scale = GetNode().SetScale(1).WorldScale();
    // With the node's own scale at 1, its world scale is that of the parents alone: under parents
    // at 2, a wanted 1 gives 1 / 2 = 0.5.
    for (int axis = 0; axis < Vec3::length(); ++axis)
        scale[axis] = scale[axis] == 0 ? 1 : globalScale[axis] / scale[axis];
    GetNode().SetScale(scale);
}

}  // namespace frellow::Solitaire
