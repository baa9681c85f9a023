/*
 * Turns a point on the track into a value, and a value into the anchors of the fill and the knob.
 * Pointer input ends in SetValue, which leaves the rounding, clamping and placing to
 * SetValueSilently.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"

namespace frellow {

void Slider::SetParts(Node* fill, Node* handle) {
    fill_ = fill;
    handle_ = handle;
    SetValueSilently(value_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) changed.Emit(value_);
}

void Slider::SetValueSilently(float value) {
    value_ = std::clamp(wholeNumbers ? std::round(value) : value, min_, max_);
    // An empty range would divide by zero, so it shows as the left end.
    const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    if (fill_) fill_->SetAnchors(Anchor::kBottomLeft, {fraction, 1});
    if (handle_) handle_->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (!AllowsInput() || (handle_ && Screen::RectOf(*handle_).Contains(event.position))) return;
    const float value = ValueAt(event.position);
    float nearest = wholeNumbers ? std::round(value) : value;
    // With whole numbers from 0 to 1 and a value of 0, a touch at 0.3 rounds back to 0 and is
    // pushed on to 1. A step beyond the range is clamped by SetValue.
    if (nearest == value_ && value != value_) nearest += value > value_ ? 1 : -1;
    SetValue(nearest);
}

bool Slider::AllowsInput() const {
    return interactable && FadeGroup::AllowsInteraction(GetNode());
}

float Slider::ValueAt(Vec2 screenPoint) const {
    const Node& track = handle_ ? *handle_->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    if (!AllowsInput() || rect.Size().x <= 0) return value_;
    return Lerp(min_, max_, (Screen::ToLocalOf(track, screenPoint).x - rect.min.x) / rect.Size().x);
}

}  // namespace frellow
