#pragma once

#include <string>

#include "engine/async/routine.h"
#include "engine/core/date_time.h"
#include "engine/graphics/label.h"

namespace frellow {

/// Counts a label down to a moment on the game clock, and flushes it red during the last days.
class CDTimeView final : public Component {
public:
    void Load(DateTime endTime, Action onExpired);

    /// Starts the countdown anew. Does nothing while its node is not active, and the countdown stops when it no
    /// longer is.
    void Play();
    bool IsLoaded() const { return isLoaded_; }

    /// At first the label of its own node, if there is one.
    Ref<Label> txtTimer;

    /// Optional; it flushes with the label.
    Ref<Graphic> icon;
    Color originColor = kWhite;

    DateTime EndTime;
    Action OnExpired;
    bool PlayAnimAlert = true;

    /// Under a day, writes "01:02:03" in place of words; with `notShowHour`, "02:03" under an hour.
    bool NumberOnly = false;
    bool notShowHour = false;

private:
    void Build() override { txtTimer = GetNode().Get<Label>(); }
    Routine CountDown();
    TimeSpan Remaining() const;
    std::string TextFor(TimeSpan remaining) const;
    void StartAlert(Graphic& graphic) const;

    bool isLoaded_ = false;
    RoutineHandle countdown_;
};

}  // namespace frellow
