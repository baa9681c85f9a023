/*
 * Turns pointer events into a press animation and a click signal. Down and up move `depth_`
 * between 0 and 1 through one tween, and Effect turns that depth into a tint and a scale.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"

namespace frellow {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint = Color::Hex(0xe6e6e6);
constexpr Color kDisabledTint = Color::Hex(0xa8a8a8);
constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.12f;

}  // namespace

bool Button::IsInteractable() const {
    return interactable_ && FadeGroup::AllowsInteraction(GetNode());
}

void Button::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) SinkTo(1, kSinkSeconds);
}

// Not held back when the button is not interactable, so one that was switched off during a press
// still rises.
void Button::OnPointerUp(const PointerEvent&) {
    SinkTo(0, kRiseSeconds);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    feedback.Emit();
    clicked.Emit();
}

DrawEffect Button::Effect() const {
    if (!showsPress) return {};
    if (!IsInteractable()) return {.tint = kDisabledTint};
    // Halfway down, at a depth of 0.5, the scale is 0.97.
    return {.tint = Lerp(kWhite, kPressedTint, depth_), .scale = Lerp(1.0f, kPressedScale, depth_)};
}

void Button::OnDisable() {
    sinking_.Kill();
    depth_ = 0;
}

void Button::SinkTo(float depth, float seconds) {
    // The running tween must end first, or both would write `depth_`. The new one starts from the
    // current depth, so a quick release does not jump.
    sinking_.Kill();
    sinking_ = TweenValue(*this, depth_, depth, seconds, [this](float value) { depth_ = value; }).RealTime();
}

}  // namespace frellow
