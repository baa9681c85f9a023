/*
 * Builds the plates for the time and the score, along with the named clips that show, hide and
 * move them. The clips are only prepared here, for whoever holds the animators to trigger. The
 * timer's animated clips report their start and end to the settings manager through the notifier.
 * Each frame refreshes the time's text, while the score's label is merely created, showing 0.
 */
#include "solitaire/settings/deal_gauges.h"

#include "solitaire/cards/utils.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/settings/settings_manager.h"
#include "ui/kit/kit.h"

namespace frellow::Solitaire {
namespace {

constexpr Vec2 kGaugeSize{230, 54};
constexpr float kIconSize = 38;
// The two places are 60 apart and a plate is 54 high, which leaves a gap of 6. Without the timer,
// the bar sits in the middle.
constexpr Vec3 kUpperPlace{0, 30, 0};
constexpr Vec3 kLowerPlace{0, -30, 0};
constexpr Vec3 kOnlyPlace{0, 0, 0};
constexpr float kMoveSeconds = 0.35f;

/// Gives the label; the gauge is its node's parent.
Label& AddGauge(Node& parent, std::string name, std::string_view icon) {
    Node& gauge = Kit::AddPlate(parent, std::move(name), kGaugeSize);
    Kit::AddIcon(gauge, icon, kIconSize).GetNode().Place({kIconSize, 0}, Vec2(kIconSize), Anchor::kLeft);
    Label& label = Kit::AddLabel(gauge, "Value", Phrase::Fixed("0"), Styles::kCounter.Sized(36));
    // The text keeps clear of the icon: 1.6 * 38 = 60.8 on the left and 19 on the right leave it
    // 150.2 of the plate's 230.
    label.GetNode().Stretch({.left = 1.6f * kIconSize, .right = kIconSize / 2});
    return label;
}

}  // namespace

void AnimationNotifier::NotifySettingsTimerAnimStart() {
    SettingsManager::Instance()->OnTimerAnimationStart();
}

void AnimationNotifier::NotifySettingsTimerAnimComplete() {
    SettingsManager::Instance()->OnTimerAnimationComplete();
}

void DealGauges::Build() {
    BuildActionBar();
    BuildTimer();
}

void DealGauges::BuildTimer() {
    timerLabel_ = AddGauge(GetNode(), "Timer", "icons/timer_white");
    // At a scale of 0 the timer starts out hidden, until a clip shows it.
    Node& timer = timerLabel_->GetNode().Parent()->SetLocalPosition(kUpperPlace).SetScale(0);
    AnimationNotifier& notifier = timer.Add<AnimationNotifier>();

    // The events run after this method has returned. Their capture stays valid because it refers
    // to the component on the timer's node, not to a local object.
    const auto animated = [&](float from, float to, EaseFunction ease) {
        return Clip(kMoveSeconds)
            .Scale(timer, {{0, Vec3(from)}, {kMoveSeconds, Vec3(to), ease}})
            .Event(0, notifier, [&notifier] { notifier.NotifySettingsTimerAnimStart(); })
            .Event(kMoveSeconds, notifier, [&notifier] { notifier.NotifySettingsTimerAnimComplete(); });
    };
    timerAnimator = timer.Add<Animator>();
    timerAnimator->AddClip("Show", animated(0, 1, OutBack));
    timerAnimator->AddClip("Hide", animated(1, 0, InBack));
    // A single key at 0 sets the scale at once. These two clips carry no events, so the settings
    // manager is not told of them.
    timerAnimator->AddClip("ShowTimerLabel", Clip().Scale(timer, {{0, Vec3(1)}}));
    timerAnimator->AddClip("HideTimerLabel", Clip().Scale(timer, {{0, Vec3(0)}}));
}

void DealGauges::BuildActionBar() {
    scoreLabel = AddGauge(GetNode(), "Action bar", "icons/star_on");
    Node& bar = *scoreLabel->GetNode().Parent();

    // A move starts from a fixed place and not from wherever the bar is, so "MoveDown" expects the
    // bar in the middle and "MoveUp" expects it below.
    const auto move = [&bar](Vec3 from, Vec3 to) {
        return Clip(kMoveSeconds).LocalPosition(bar, {{0, from}, {kMoveSeconds, to, InOutQuad}});
    };
    actionBarAnimator = bar.Add<Animator>();
    actionBarAnimator->AddClip("MoveDown", move(kOnlyPlace, kLowerPlace));
    actionBarAnimator->AddClip("MoveUp", move(kLowerPlace, kOnlyPlace));
    actionBarAnimator->AddClip("MoveActionBarDown", Clip().LocalPosition(bar, {{0, kLowerPlace}}));
    actionBarAnimator->AddClip("MoveActionBarUp", Clip().LocalPosition(bar, {{0, kOnlyPlace}}));
}

void DealGauges::OnFrame() {
    const int seconds = GameManager::Instance()->GetCurrentTime();
    // The text is made only when the second changes. The shown value begins at -1, so a time of 0
    // is written on the first frame too.
    if (std::exchange(shownSeconds_, seconds) != seconds) timerLabel_->SetText(Utils::GetTimestamp(seconds));
}

}  // namespace frellow::Solitaire
