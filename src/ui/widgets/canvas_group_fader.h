#pragma once

#include "engine/ui/canvas.h"

namespace frellow {

/// Fades the fade group of its node evenly, on game time, from whatever alpha it has. A new fade replaces the running
/// one, whose action then never runs; one of no duration completes at once.
class CanvasGroupFader final : public Component {
public:
    void FadeIn(float duration, Action onComplete = {}) { FadeTo(1, duration, std::move(onComplete)); }
    void FadeOut(float duration, Action onComplete = {}) { FadeTo(0, duration, std::move(onComplete)); }
    void StopFade() { fade_.Kill(); }

    Ref<FadeGroup> canvasGroup;

private:
    void Build() override { canvasGroup = GetNode().GetOrAdd<FadeGroup>(); }
    void OnDisable() override { StopFade(); }
    void FadeTo(float alpha, float duration, Action onComplete);

    Tween fade_;
};

}  // namespace frellow
