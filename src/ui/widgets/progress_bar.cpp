#include "ui/widgets/progress_bar.h"

namespace frellow {

void ProgressBar::SetValue(float value) {
    // Written so that a value that is not a number counts as 0.
    value_ = value > 0 ? std::min(value, maxValue_) : 0;
    const float fraction = maxValue_ > 0 ? value_ / maxValue_ : 0;

    // The shortest fill is still round at both ends.
    const float endWidth = GetNode().Size().y;
    fill_->SetActive(fraction > 0).Stretch({.right = -endWidth * (1 - fraction)}, Anchor::kBottomLeft, {fraction, 1});
    changed.Emit(value_);
}

void ProgressBar::SetMaxValue(float maxValue) {
    maxValue_ = std::max(0.0f, maxValue);
    SetValue(value_);
}

Tween ProgressBar::TweenTo(float value, float seconds) {
    return TweenProperty(
        *this, value, seconds, [this] { return value_; }, [this](float step) { SetValue(step); });
}

}  // namespace frellow
