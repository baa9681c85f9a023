#pragma once

#include "engine/animation/animator.h"

namespace frellow::Solitaire {

/// Passes on the event at the end of a clip, once.
class EventAnimation final : public Component {
public:
    void CompleteAnimRegister(Action action);
    void AnimComplete();

private:
    Action completeAction;
};

/// A plane that tows a string of cards through the clouds, loops the loop and flies off, scattering coins.
class WinPlane final : public Component {
public:
    /// The orthographic size of the camera that it is made for.
    static constexpr float kViewSize = 12;

    /// The layer that only that camera sees.
    static constexpr int kLayer = 9;

    void DoAnim() { animator->SetTrigger(doAnimKey); }

    /// `action` runs when the flight is over.
    void CompleteAnimRegister(Action action);

private:
    static constexpr char doAnimKey[] = "doAnim";

    void Build() override;

    Ref<Animator> animator;
    Ref<EventAnimation> eventAnimation;
    Action completeAction;
};

}  // namespace frellow::Solitaire
