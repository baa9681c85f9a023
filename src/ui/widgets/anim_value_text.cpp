/*
 * Both public calls end in Count, which tweens the number and writes the whole text, suffix
 * included, at every step.
 */
#include "ui/widgets/anim_value_text.h"

#include <cmath>

#include "foundation/core/fb_utils.h"

namespace frellow {

void AnimValueText::RunNumberEffect(int from, int to, float duration, Action callback) {
    Count(from, to, "", duration, std::move(callback));
}

void AnimValueText::RunNumberEffect(int from, int to, int total, float duration, Action callback) {
    Count(from, to, "/" + FBUtils::FormatNumber(total), duration, std::move(callback));
}

void AnimValueText::Count(int from, int to, std::string suffix, float duration, Action callback) {
    // Otherwise two tweens would write to the same label in turn.
    counting_.Kill();
    // A double holds every int exactly, where a float would turn 16777217 into 16777216.
    counting_ = TweenValue<double>(*this, from, to, duration, [this, suffix = std::move(suffix)](double value) {
        SetText(FBUtils::FormatNumber(std::llround(value)) + suffix);
    });
    if (callback) counting_.OnComplete(*this, std::move(callback));
}

}  // namespace frellow
