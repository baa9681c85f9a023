/*
 * Flips a stored state on a click, shows the matching node of each pair and raises a signal.
 * SliderButton signals before it changes its nodes, MyToggle afterwards, but the new value is
 * stored first in both.
 */
#include "ui/widgets/switches.h"

#include "engine/ui/button.h"

namespace frellow {

void SliderButton::Build() {
    GetNode().GetOrAdd<Button>().clicked.Connect(*this, &SliderButton::OnClick);
    ShowState();
}

void SliderButton::SetState(SLIDER_STATE state) {
    state_ = state;
    onStateSwitch.Emit();
    // Reads the state again, so one that a listener has just set is the one shown.
    ShowState();
}

void SliderButton::OnClick() {
    SetState(state_ == SLIDER_STATE::ON ? SLIDER_STATE::OFF : SLIDER_STATE::ON);
}

void SliderButton::ShowState() {
    const bool on = state_ == SLIDER_STATE::ON;
    onState->SetActive(on);
    offState->SetActive(!on);
    if (onState2) onState2->SetActive(on);
    if (offState2) offState2->SetActive(!on);
}

void MyToggle::OnFirstFrame() {
    GetNode().GetOrAdd<Button>().clicked.Connect(*this, [this] { SetValue(!isOn_); });
}

void MyToggle::SetValue(bool on) {
    isOn_ = on;
    onState->SetActive(on);
    offState->SetActive(!on);
    OnStateChange.Emit(on);
}

}  // namespace frellow
