#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace frellow {

/// Something to tap: its node's rectangle, and whatever catches touches beneath it. It sinks while pressed and is
/// dimmed while it is not interactable. Tests and tools know it by its node's name.
class Button final : public Component, public PressHandler {
public:
    /// Also false under a fade group that is not.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    /// Off for backdrops and hidden controls, which should not move.
    bool showsPress = true;

    Signal<> clicked;
};

}  // namespace frellow
