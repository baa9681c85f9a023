#pragma once

#include "engine/animation/tween.h"
#include "engine/core/signal.h"
#include "engine/graphics/draw_modifier.h"
#include "engine/ui/pointer.h"

namespace frellow {

/// Something to tap: its node's rectangle, grown about its middle to `leastTapSize`, and whatever catches touches
/// beneath it. It sinks while pressed and is dimmed while it is not interactable. Tests and tools know it by its node's
/// name.
class Button final : public Component, public PressHandler, public DrawModifier {
public:
    /// Also false under a fade group that is not.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    DrawEffect Effect() const override;

    /// Off for backdrops and hidden controls, which should not move.
    bool showsPress = true;

    /// In the node's units. A small picture takes taps in this much room around it.
    Vec2 leastTapSize{};

    /// Raised just before `clicked`, for a sound or the like that must outlast a change of its listeners.
    Signal<> feedback;
    Signal<> clicked;

private:
    void OnDisable() override;
    void SinkTo(float depth, float seconds);

    bool interactable_ = true;
    float depth_ = 0;
    Tween sinking_;
};

}  // namespace frellow
