#pragma once

#include "engine/animation/ease.h"
#include "engine/async/task.h"
#include "engine/scene/node.h"

namespace frellow {

/// Shows and hides another node in turn, from its first frame on.
class BlinkObject final : public Component {
public:
    Ref<Node> target;
    float delay = 1;

private:
    void OnFirstFrame() override { Blink(); }

    /// A task, so that it outlasts the hiding of its own node.
    Task<> Blink();
};

/// Swells its node and lets it sink back, with a rest at each end, from its first frame on.
class ScaleHelper final : public Component {
public:
    Vec3 scaleTo{1.1f};
    Vec3 scaleFrom{1};
    float duration = 0.5f;
    float delayWhenReach = 0;
    float startDelay = 0;
    Curve animationCurve = Curve::EaseInOut();

private:
    void OnFirstFrame() override { Pulse(); }

    /// A task, so that it outlasts the hiding of its own node.
    Task<> Pulse();
};

}  // namespace frellow
