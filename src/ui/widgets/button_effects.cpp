#include "ui/widgets/button_effects.h"

#include "engine/ui/button.h"
#include "foundation/audio/sound_controller.h"

namespace frellow {

void ButtonPulse::StartAnimation() {
    constexpr float kSmallest = 0.9f;
    constexpr float kHalfPulseSeconds = 0.4f;

    // Starting again goes back to the size that the running pulse started from.
    if (!pulse_.IsRunning()) restingScale_ = GetNode().Scale();
    pulse_.Kill();
    pulse_ =
        TweenScale(GetNode().SetScale(restingScale_), kSmallest, kHalfPulseSeconds).Loops(kForever, LoopMode::Yoyo);
}

void ButtonSound::OnFirstFrame() {
    GetNode().GetOrAdd<Button>().feedback.Connect(*this, [] {
        if (SoundController* sound = SoundController::Instance()) sound->PlayButtonSound();
    });
}

}  // namespace frellow
