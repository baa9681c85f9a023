/*
 * Counts down in a routine that rewrites the label each second and runs the action at the end.
 * Load only stores the time and the action, and Play starts the routine and, when few days are
 * left, the red flush. Each step reads the clock anew, so late steps do not add up to an error.
 */
#include "ui/widgets/cd_time_view.h"

#include <fmt/core.h>

#include "foundation/core/date_time_helper.h"
#include "foundation/locale/localization_helper.h"

namespace frellow {
namespace {

constexpr double kAlertDays = 3;
constexpr Color kAlertColor{1, 0, 0, 1};
constexpr float kAlertSeconds = 0.5f;

}  // namespace

void CDTimeView::Load(DateTime endTime, Action onExpired) {
    // A countdown that is already running takes up the new time at its next step.
    EndTime = endTime;
    OnExpired = std::move(onExpired);
    isLoaded_ = true;
}

void CDTimeView::Play() {
    if (!GetNode().IsActiveInTree()) return;
    countdown_.Stop();

    // A countdown that expires at once may have been replaced already, by its own action.
    if (const RoutineHandle started = Start(CountDown()); started.IsRunning()) countdown_ = started;

    // Read after the start, because an action that ran at once may have set a new end time.
    const double days = Remaining().TotalDays();
    if (!PlayAnimAlert || days <= 0 || days >= kAlertDays) return;
    StartAlert(*txtTimer);
    if (icon) StartAlert(*icon);
}

Routine CDTimeView::CountDown() {
    // With 2.5 seconds left the label shows 2, then 1, and at 0.5 the loop ends, so the zeros and
    // the action come up to a second before the end time.
    for (TimeSpan remaining = Remaining(); remaining.TotalSeconds() > 1; remaining = Remaining()) {
        txtTimer->SetText(TextFor(remaining));
        co_await Seconds(1);
    }
    txtTimer->SetText("00:00:00");

    // A copy, since the action may load another in its place.
    if (const Action onExpired = OnExpired) onExpired();
}

TimeSpan CDTimeView::Remaining() const {
    return EndTime - DateTimeHelper::Instance()->GetTimeNow();
}

std::string CDTimeView::TextFor(TimeSpan remaining) const {
    const int hours = remaining.Hours();
    const int minutes = remaining.Minutes();
    const int seconds = remaining.Seconds();
    if (remaining.Days() >= 1) {
        return LocalizationHelper::Format("0_0_d_1_00_h_2_00_m", {remaining.Days(), hours, minutes});
    }
    if (!NumberOnly) return LocalizationHelper::Format("0_00_h_1_00_m_2_00_s", {hours, minutes, seconds});
    if (notShowHour && hours == 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void CDTimeView::StartAlert(Graphic& graphic) const {
    graphic.KillTweens();
    // The tween swings between the present colour and red, so starting again halfway would
    // otherwise keep a reddish tint as its pale end.
    graphic.color = originColor;
    Tint(graphic, kAlertColor, kAlertSeconds).Ease(Linear).Loops(kForever, LoopMode::Yoyo);
}

}  // namespace frellow
