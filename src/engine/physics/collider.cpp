/*
 * Keeps the running colliders in the order they were enabled and answers ray and box queries by
 * walking that list. Both queries skip doomed colliders, which may still be listed.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/core/run_local.h"
#include "engine/core/time.h"

namespace frellow {
namespace {

struct Colliders {
    std::vector<Ref<Collider>> running;
};

}  // namespace

void Collider::OnEnable() {
    RunLocal<Colliders>().running.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(RunLocal<Colliders>().running, this);
}

void Body::OnPhysicsStep() {
    GetNode().SetPosition(GetNode().Position() + velocity * Time::kPhysicsStep);
}

namespace Physics {

Collider* Raycast(Vec2 worldPoint) {
    Collider* nearest = nullptr;
    for (Collider* collider : RunLocal<Colliders>().running) {
        const Node& node = collider->GetNode();
        if (collider->IsDoomed() || !node.WorldRect().Contains(worldPoint)) continue;
        // A smaller z is nearer the viewer. At equal depth the one enabled first wins.
        if (!nearest || node.Position().z < nearest->GetNode().Position().z) nearest = collider;
    }
    return nearest;
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents) {
    // Rect::Around takes a full size, so half extents of 2 by 3 make a box of 4 by 6.
    const Rect box = Rect::Around(Vec2(center), Vec2(halfExtents) * 2.0f);
    std::vector<Collider*> touched;
    for (Collider* collider : RunLocal<Colliders>().running) {
        const Node& node = collider->GetNode();
        const bool isInDepth = std::abs(node.Position().z - center.z) <= halfExtents.z;
        if (!collider->IsDoomed() && isInDepth && node.WorldRect().Overlaps(box)) touched.push_back(collider);
    }
    // Stable, so colliders equally far away stay in the order they were enabled.
    std::ranges::stable_sort(touched, {}, [&](const Collider* collider) {
        return Length(collider->GetNode().WorldRect().Center() - Vec2(center));
    });
    return touched;
}

}  // namespace Physics
}  // namespace frellow
