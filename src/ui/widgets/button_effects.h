#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace frellow {

/// Makes its node throb without end, from its first frame.
class ButtonPulse final : public Component {
public:
    void StartAnimation();

private:
    void OnFirstFrame() override { StartAnimation(); }

    Tween pulse_;
    Vec3 restingScale_{1};
};

/// Makes the button of its node click.
class ButtonSound final : public Component {
private:
    void OnFirstFrame() override;
};

}  // namespace frellow
