/*
 * Flips its state at a click of the button. State changes pass through SetOnSilently, which keeps
 * the mark in step; SetOn adds the signal.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/button.h"

namespace frellow {

void Toggle::Build() {
    GetNode().GetOrAdd<Button>().clicked.Connect(*this, [this] { SetOn(!on_); });
}

void Toggle::SetMark(Node& mark) {
    mark_ = mark.SetActive(on_);
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnSilently(on);
    changed.Emit(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    if (mark_) mark_->SetActive(on);
}

}  // namespace frellow
