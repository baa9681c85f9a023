#pragma once

#include <string>
#include <string_view>

/// Decides whether an interstitial may show, by counting the seconds of play against a target: the initial cooldown
/// until an interstitial has been dismissed or a rewarded ad has paid, and the regular one after each such ad.
/// Both come from a remote schedule by install day and level.
namespace frellow::InterstitialCooldownController {

/// What is used where the schedule says nothing, and who supplied it.
struct Fallback {
    int seconds = 0;
    std::string_view source;
};

/// Starts afresh with the initial cooldown.
void NotifySessionStart();
void EnsureInitialized();
/// Takes the real length of a frame.
void Tick(float seconds);
bool IsCooldownElapsed();

void NotifyAdCompleted();
/// Nothing is counted while either holds.
void SetFullscreenAdShowing(bool showing);
void SetBackground(bool background);
void OnRemoteConfigApplied();

/// These give a cooldown in seconds. Resolve takes the player's own day and level, and logs how it chose.
int Resolve(bool initial);
int ResolveFor(int day, int level, bool initial, bool log);
int PeekResolved(int day, int level, bool initial);
Fallback GetFallback(bool initial);

/// Whether both fetches are over, so that the schedule will not change again.
bool IsRemoteConfigReady();
bool HasAnyRemoteConfig();

/// One line for the log.
std::string DebugState();
void DebugForceCooldownComplete();
/// Logs the state every few seconds. It is on in a debug build until switched.
bool VerboseLog();
void SetVerboseLog(bool verbose);

}  // namespace frellow::InterstitialCooldownController
