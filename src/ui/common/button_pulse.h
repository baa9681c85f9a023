#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace frellow::Corvane::Common {

/// Makes its node throb, to draw the eye to a button.
class ButtonPulse final : public Component {
public:
    /// Does nothing while it is playing.
    void Play();

    /// Leaves the node at scale 1.
    void Stop();
    bool IsPlaying() const { return isPlaying_; }

    float endValue = 0.95f;

    /// The length and the number of half pulses.
    float duration = 0.35f;
    int loop = kForever;

    /// Starts a moment after each enable.
    bool autoStart = true;

private:
    void OnEnable() override;
    void OnDestroy() override { Stop(); }

    bool isPlaying_ = false;
};

}  // namespace frellow::Corvane::Common
