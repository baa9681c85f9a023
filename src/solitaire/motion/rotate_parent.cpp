/*
 * Lays points out on a circle, sends the chasers after them, and hangs each chaser on its point
 * once it arrives. Create has to run before StartChase, because it hands out the targets. The
 * points are children of the spinning node, so they carry along whatever they catch.
 */
#include "solitaire/motion/rotate_parent.h"

#include <cmath>

#include "engine/animation/tween.h"

namespace frellow::Solitaire {
namespace {

constexpr float kFullTurn = 360;
constexpr float kUp = 90;
constexpr float kFallInSeconds = 0.25f;

/// The chaser has arrived facing the way it flew, and turns to face outward like its neighbours.
void Catch(Node& chaser, Node& point) {
    chaser.SetParent(&point).SetPosition(point.Position());
    // The remainder picks the short way round, at most half a turn: for a point at 0 and a chaser
    // at 170, 0 - 90 - 170 = -260 becomes 100.
    const float turn = std::remainder(AngleOf(point.LocalPosition()) - kUp - chaser.Angle(), kFullTurn);
    TweenAngle(chaser, chaser.Angle() + turn, kFallInSeconds);
}

}  // namespace

void RotateParent::Build() {
    rotateSelf = GetNode().Add<RotateSelf>();
    rotateSelf->SetEnabled(false);
}

void RotateParent::Create() {
    // The list is emptied first because its size serves below as the next point's index: four
    // chasers get the headings 90, 180, 270 and 360.
    for (Node* point : std::exchange(createdObjects, {})) point->DestroyNow();
    for (ChaseTarget* chase : chaseTargets) {
        const float share = static_cast<float>(createdObjects.size()) / static_cast<float>(chaseTargets.size());
        Node& point = GetNode().AddChild("Point").SetLocalPosition({Heading(kUp + kFullTurn * share) * radius, 0});
        createdObjects.emplace_back(point);
        if (chase) chase->target = point;
    }
}

void RotateParent::StartChase() {
    rotateSelf->SetEnabled(true);
    Start(StartEachChase());
}

Routine RotateParent::StartEachChase() {
    for (std::size_t index = 0; index < chaseTargets.size(); ++index) {
        if (ChaseTarget* chase = chaseTargets[index]) {
            chase->StartChase([chase] { Catch(chase->GetNode(), *chase->target); });
        }
        co_await NextFrame();
    }
}

}  // namespace frellow::Solitaire
