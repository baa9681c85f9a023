#pragma once

#include "engine/core/object.h"

/// What the debug panel does to the interstitial cooldown. Each action answers in the log, as an error, so that it
/// shows in any build.
namespace frellow::CooldownActions {

void SetVerboseLog(bool verbose);
void DumpState();

/// Logs the cooldowns that the schedule gives on a grid of days and levels.
void DumpMatrix();
void ResetSession();
void ForceComplete();
void SimulateAdCompleted();

/// These stop the count for a while, of real time.
void SimulateBackground30s(Object& owner);
void SimulateAdOnScreen15s(Object& owner);

/// These move the install so many days back, or set the highest level; then they save and start the cooldown afresh.
/// A number below 0 counts as 0.
void ApplyDay(int day);
void ApplyLevel(int level);

}  // namespace frellow::CooldownActions
