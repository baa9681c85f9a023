/*
 * Kills the running fade before anything else, then sets the alpha directly or hands it to a
 * tween.
 */
#include "ui/widgets/canvas_group_fader.h"

namespace frellow {

void CanvasGroupFader::FadeTo(float alpha, float duration, Action onComplete) {
    StopFade();
    if (duration <= 0) {
        canvasGroup->alpha = alpha;
        if (onComplete) onComplete();
        return;
    }
    fade_ = Fade(*canvasGroup, alpha, duration).Ease(Linear);
    if (onComplete) fade_.OnComplete(*this, std::move(onComplete));
}

}  // namespace frellow
