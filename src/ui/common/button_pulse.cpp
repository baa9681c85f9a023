/*
 * Swings a node's scale between 1 and endValue until stopped.
 */
#include "ui/common/button_pulse.h"

namespace frellow::Corvane::Common {
namespace {

constexpr float kAutoStartSeconds = 1.5f;

}  // namespace

void ButtonPulse::Play() {
    if (isPlaying_) return;
    // Clears the node's other tweens and sets the scale to 1, so the swing has a fixed start.
    Stop();
    TweenScale(GetNode(), endValue, duration).Loops(loop, LoopMode::Yoyo);
    isPlaying_ = true;
}

void ButtonPulse::Stop() {
    GetNode().KillTweens();
    GetNode().SetScale(1);
    isPlaying_ = false;
}

void ButtonPulse::OnEnable() {
    if (autoStart) After(kAutoStartSeconds, [this] { Play(); });
}

}  // namespace frellow::Corvane::Common
