/*
 * Runs two endless attention effects as tasks: one toggles a node, the other tweens a scale
 * between two sizes.
 */
#include "ui/widgets/attention.h"

#include "engine/animation/tween.h"

namespace frellow {

Task<> BlinkObject::Blink() {
    for (bool shown = true; target; shown = !shown) {
        target->SetActive(shown);
        co_await Seconds(delay);
    }
}

Task<> ScaleHelper::Pulse() {
    co_await Seconds(startDelay);
    for (bool swelling = true;; swelling = !swelling) {
        TweenScale(GetNode(), swelling ? scaleTo : scaleFrom, duration).Ease(animationCurve);
        // The wait includes the tween itself, so no two tweens overlap.
        co_await Seconds(duration + delayWhenReach);
    }
}

}  // namespace frellow
