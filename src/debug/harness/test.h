#pragma once

#include "engine/animation/animator.h"

namespace frellow {

/// Tries out a skeletal animation: that of the animator on its node.
class Test final : public Component {
public:
    /// The clip must loop.
    static constexpr char kClip[] = "animation";

    void Play() { GetNode().GetOrAdd<Animator>().SetTrigger(kClip); }
};

}  // namespace frellow
