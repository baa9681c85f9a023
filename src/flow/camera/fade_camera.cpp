/*
 * Runs one alpha curve forward to clear the screen and backward to cover it, until the alpha
 * reaches its end.
 */
#include "flow/camera/fade_camera.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "ui/theme.h"

namespace frellow {

void FadeCamera::Build() {
    GetNode().Add<Canvas>(CanvasOrder::kSandbox - 1);
    cover_ = GetNode().AddChild("Fade").Stretch().Add<Image>(kBlack);
}

void FadeCamera::Begin(bool toBlack) {
    reverse = toBlack;
    done = false;
    // A fade to black walks the curve from 1 second back toward 0.
    time = toBlack ? 1 : 0;
    cover_->color.a = toBlack ? 0 : 1;
}

void FadeCamera::OnFrame() {
    if (done) return;
    time += reverse ? -Time::Delta() : Time::Delta();
    const float alpha = FadeCurve.Evaluate(time);
    done = reverse ? alpha >= 1 : alpha <= 0;
    cover_->color.a = Clamp01(alpha);
}

}  // namespace frellow
