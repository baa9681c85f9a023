#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace frellow {

/// A two-state switch that a tap on its node flips.
class SliderButton final : public Component, public PressHandler {
public:
    enum class SLIDER_STATE { ON, OFF };

    /// Each node is shown in its state only.
    SliderButton(Node& on, Node& off) : onState(on), offState(off) {}

    SLIDER_STATE State() const { return state_; }

    /// Runs `onStateSwitch` even when the state stays the same.
    void SetState(SLIDER_STATE state);
    void OnClick();

    void OnPointerDown(const PointerEvent&) override { Pointer::Select(&GetNode()); }
    void OnPointerUp(const PointerEvent&) override { Pointer::Select(nullptr); }

    Ref<Node> onState;
    Ref<Node> offState;

    /// An optional second pair, such as icons beside the switch.
    Ref<Node> onState2;
    Ref<Node> offState2;

    Signal<> onStateSwitch;

private:
    void Build() override;
    void ShowState();

    SLIDER_STATE state_ = SLIDER_STATE::ON;
};

/// A switch that the button of its node flips, and that tells its new value.
class MyToggle final : public Component {
public:
    /// Each node is shown in its state only.
    MyToggle(Node& on, Node& off) : onState(on), offState(off) {}

    bool IsOn() const { return isOn_; }

    /// Raises `OnStateChange` even when the value stays the same.
    void SetValue(bool on);

    Ref<Node> onState;
    Ref<Node> offState;
    Signal<bool> OnStateChange;

private:
    void Build() override { SetValue(isOn_); }
    void OnFirstFrame() override;

    bool isOn_ = false;
};

}  // namespace frellow
