#pragma once

#include "engine/scene/node.h"

namespace frellow::Corvane::Common {

/// Turns its node about its own axes, on game time.
class RotateSelf final : public Component {
public:
    static constexpr Vec3 kClockwise{0, 0, -1};

    /// A zero direction becomes clockwise on the first frame.
    Vec3 direction = kClockwise;

    /// Degrees a second.
    float speed = 50;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace frellow::Corvane::Common
