#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace frellow {

/// A value in a range, set by touching or dragging along the node from left to right. A touch on the track sets the
/// value there, and one on the knob takes it up where it lies. With whole numbers, a touch beside the knob moves it at
/// least one step that way, so that a switch of two values turns over at a tap anywhere on its track.
class Slider final : public Component, public PressHandler, public DragHandler {
public:
    explicit Slider(float min = 0, float max = 1) : min_(min), max_(max), value_(min) {}

    /// `fill` grows across its parent with the value, and `handle` travels across its own. Either may be null.
    void SetParts(Node* fill, Node* handle);

    float Value() const { return value_; }

    /// Keeps the value in range, and raises `changed` when it differs.
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { SetValue(ValueAt(event.position)); }

    bool wholeNumbers = false;
    bool interactable = true;

    Signal<float> changed;

private:
    bool AllowsInput() const;

    /// The value under the point, not yet rounded or kept in range; the present one while the slider takes no input.
    float ValueAt(Vec2 screenPoint) const;

    float min_;
    float max_;
    float value_;
    Ref<Node> fill_;
    Ref<Node> handle_;
};

}  // namespace frellow
