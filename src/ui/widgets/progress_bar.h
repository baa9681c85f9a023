#pragma once

#include "engine/animation/tween.h"
#include "engine/graphics/label.h"

namespace frellow {

/// A bar that fills from the left as its value goes from 0 to its maximum. It takes no touches.
class ProgressBar final : public Component {
public:
    /// `fill` is a child of the bar's node.
    ProgressBar(Node& fill, Label& text) : fill_(fill), text_(text) {}

    float Value() const { return value_; }

    /// The value is kept between 0 and the maximum.
    void SetValue(float value);
    void SetMaxValue(float maxValue);

    /// `changed` is raised on every step.
    Tween TweenTo(float value, float seconds);

    /// Across the middle of the bar.
    Label& Text() const { return *text_; }

    Signal<float> changed;

private:
    void Build() override { SetValue(0); }

    Ref<Node> fill_;
    Ref<Label> text_;
    float value_ = 0;
    float maxValue_ = 1;
};

}  // namespace frellow
