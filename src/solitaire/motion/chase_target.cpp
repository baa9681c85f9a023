#include "solitaire/motion/chase_target.h"

#include <utility>

#include "engine/core/time.h"

namespace frellow::Solitaire {
namespace {

constexpr float kArrivalDistance = 5;

}  // namespace

void ChaseTarget::StartChase(Action onArrival) {
    callback = std::move(onArrival);
    started = true;
}

void ChaseTarget::OnFrame() {
    if (!started || !target) return;

    Node& node = GetNode();
    const Vec3 way = target->Position() - node.Position();
    const float distance = Length(way);
    if (distance > kArrivalDistance) {
        // A step past the target would be followed by one back past it, for ever.
        const float step = std::min(speed * Time::Delta(), distance);
        node.SetWorldAngle(AngleOf(way) - 90).SetPosition(node.Position() + Normalized(way) * step);
        if (step < distance) return;
    }
    started = false;
    if (const Action onArrival = std::exchange(callback, {})) onArrival();
}

}  // namespace frellow::Solitaire
