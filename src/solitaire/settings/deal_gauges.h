#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/label.h"

namespace frellow::Solitaire {

/// Passes the events of the timer label's animations on to the settings.
class AnimationNotifier final : public Component {
public:
    void NotifySettingsTimerAnimStart();
    void NotifySettingsTimerAnimComplete();
};

/// The deal's time and score, in the top bar of the level screen. The player can hide the time; the action bar, which
/// holds the score, then moves up into its place.
class DealGauges final : public Component {
public:
    /// Has the triggers "Show" and "Hide", and "ShowTimerLabel" and "HideTimerLabel", which take no time.
    Ref<Animator> timerAnimator;

    /// Likewise "MoveDown" and "MoveUp", and "MoveActionBarDown" and "MoveActionBarUp".
    Ref<Animator> actionBarAnimator;
    Ref<Label> scoreLabel;

private:
    void Build() override;
    void BuildTimer();
    void BuildActionBar();
    void OnFrame() override;

    Ref<Label> timerLabel_;
    int shownSeconds_ = -1;
};

}  // namespace frellow::Solitaire
