/*
 * Counts play time frame by frame and compares it with the target of the current cycle. Tick first
 * lets a newly fetched config replace the initial target, then adds the frame unless an ad or the
 * background freezes the count. NotifyAdCompleted starts the next cycle from zero with the regular
 * target. Targets come from ResolveFor, which looks up the day, then the level, then a fallback. A
 * config that arrives late changes the target but keeps the time already counted.
 */
#include "services/ads/interstitial_cooldown_controller.h"

#include <algorithm>
#include <vector>

#include "engine/core/strings.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/fb_utils.h"
#include "platform/build_info.h"
#include "services/ads/app_lovin_manager.h"

namespace frellow::InterstitialCooldownController {
namespace {

using Strings::TrueOrFalse;

constexpr std::string_view kTag = "[InterstitialCooldown]";
/// A longer frame, such as the first after a return, counts only this much.
constexpr float kLongestFrameSeconds = 0.5f;
constexpr float kConfigCheckSeconds = 1;
constexpr float kVerboseLogSeconds = 5;

// One object shared by all the functions here. Its two freeze flags are independent, and the count
// stands still while either is set.
struct State {
    float cooldownElapsed = 0;
    float currentCycleTarget = 0;
    bool hasCompletedAdThisSession = false;
    bool isFullscreenAdShowing = false;
    bool isBackground = false;
    bool isInitialized = false;
    // Once set, FollowRemoteConfig leaves the target alone. OnRemoteConfigApplied may clear it
    // again while no ad has been completed.
    bool initialTargetLockedFromConfig = false;
    // Starts at a full interval, so that the first tick looks at the config without waiting a
    // second.
    float secondsSinceConfigCheck = kConfigCheckSeconds;
    float secondsSinceLastLog = 0;
};

// Kept apart from State because NotifySessionStart replaces the whole State, and the logging
// switch has to survive that.
struct Verbosity {
    bool isOn = RunLocal<BuildInfo>().isDebugBuild;
};

std::string_view PhaseName(bool initial) {
    return initial ? "initial" : "regular";
}

// Null both when there is no config and when the config has no schedule. The pointer leads into
// the config object, so use it at once and do not keep it.
const std::vector<InterCooldownDayEntry>* Schedule() {
    const Ref<GameConfigController> config = GameConfigController::Instance();
    return config && config->inter_cooldown_schedule ? &*config->inter_cooldown_schedule : nullptr;
}

std::string ScheduleSize() {
    return Schedule() ? std::to_string(Schedule()->size()) : "null";
}

/// The entry that begins latest, but not after `position`; of equals the first.
template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& entries, int Entry::*from, int position) {
    // The entries need no particular order. With entries from 0, 7 and 3, position 5 gives the one
    // from 3. A position before all of them gives null.
    const Entry* best = nullptr;
    for (const Entry& entry : entries) {
        if (entry.*from <= position && (!best || entry.*from > best->*from)) best = &entry;
    }
    return best;
}

void FollowRemoteConfig(State& state, float seconds) {
    // After a completed ad the target is the regular one, and the initial value worked out below
    // must not overwrite it.
    if (state.hasCompletedAdThisSession) state.initialTargetLockedFromConfig = true;
    if (state.initialTargetLockedFromConfig) return;
    state.secondsSinceConfigCheck += seconds;
    if (state.secondsSinceConfigCheck < kConfigCheckSeconds) return;
    state.secondsSinceConfigCheck = 0;
    if (!HasAnyRemoteConfig()) return;

    // Peeks instead of calling Resolve, which would write a log line at every check.
    const auto target = static_cast<float>(PeekResolved(FBUtils::GetLifetimeDay(), FBUtils::GetClassicLevel(), true));
    // Exact comparison works, since both values are whole seconds converted from int in the same
    // way.
    if (target != state.currentCycleTarget) {
        Log::Info(
            "{} === CONFIG ARRIVED (self-heal) === initial_cooldown {:.0f}s -> {:.0f}s "
            "(elapsed giữ nguyên {:.1f}s, userPropertyRefetchDone={})",
            kTag, state.currentCycleTarget, target, state.cooldownElapsed,
            TrueOrFalse(GameConfigController::Instance()->UserPropertyRefetchFinished()));
        state.currentCycleTarget = target;
    }
    // Locks only after this pass has taken the target, so the value that stays is the one read
    // once both fetches were over.
    if (IsRemoteConfigReady()) {
        state.initialTargetLockedFromConfig = true;
        Log::Info("{} initial_cooldown đã khoá ở {:.0f}s (config ngừng thay đổi)", kTag, target);
    }
}

void LogStateNowAndThen(State& state, float seconds, std::string_view activity) {
    if (!VerboseLog()) return;
    // Time gathers only while verbose logging is on, and all three activities of Tick share this
    // one counter.
    state.secondsSinceLastLog += seconds;
    if (state.secondsSinceLastLog < kVerboseLogSeconds) return;
    state.secondsSinceLastLog = 0;
    Log::Info("{} {}", activity, DebugState());
}

std::string_view TimerState(bool isFrozen) {
    return isFrozen ? "PAUSED" : "RESUMED";
}

}  // namespace

void NotifySessionStart() {
    State& state = RunLocal<State>();
    // Fields not named here return to their defaults, so the elapsed time, the completed-ad mark
    // and both freeze flags are cleared too.
    state = {.currentCycleTarget = static_cast<float>(Resolve(true)),
             .isInitialized = true,
             .initialTargetLockedFromConfig = IsRemoteConfigReady()};
    Log::Info("{} === SESSION START === initial_cooldown={:.0f}s (configReady={})", kTag, state.currentCycleTarget,
              TrueOrFalse(state.initialTargetLockedFromConfig));
}

void EnsureInitialized() {
    // Lets Tick or a readiness query come before any explicit session start. Resolve must not call
    // this in turn, because NotifySessionStart calls Resolve before the flag is set.
    if (!RunLocal<State>().isInitialized) NotifySessionStart();
}

void Tick(float seconds) {
    EnsureInitialized();
    State& state = RunLocal<State>();
    // A negative length counts as nothing, and a 30-second gap adds only 0.5.
    seconds = std::clamp(seconds, 0.0f, kLongestFrameSeconds);
    // Runs before the freeze test, so a config that arrives during an ad or in the background is
    // still taken up.
    FollowRemoteConfig(state, seconds);
    if (state.isBackground || state.isFullscreenAdShowing) return LogStateNowAndThen(state, seconds, "FROZEN");
    // The count stops growing once it reaches the target, so the completion message below appears
    // once per cycle unless the target is raised later.
    if (IsCooldownElapsed()) return LogStateNowAndThen(state, seconds, "READY");

    state.cooldownElapsed += seconds;
    if (!IsCooldownElapsed()) return LogStateNowAndThen(state, seconds, "COUNTING");
    Log::Info(
        "{} COOLDOWN COMPLETE sau {:.1f}s ({}_cooldown={:.0f}s). "
        "Interstitial đủ điều kiện show ở placement hợp lệ kế tiếp.",
        kTag, state.cooldownElapsed, PhaseName(!state.hasCompletedAdThisSession), state.currentCycleTarget);
    // The message above has just told the state, so the next periodic line waits its full
    // interval.
    state.secondsSinceLastLog = 0;
}

bool IsCooldownElapsed() {
    EnsureInitialized();
    const State& state = RunLocal<State>();
    // A target of 0 is met at once, with nothing counted.
    return state.cooldownElapsed >= state.currentCycleTarget;
}

void NotifyAdCompleted() {
    State& state = RunLocal<State>();
    // Copied for the log, because the next lines overwrite the values it reports.
    const State before = state;
    // Marking the state initialized matters when a reward arrives before any session start:
    // otherwise the next EnsureInitialized would replace this regular cycle with an initial one.
    state.isInitialized = state.hasCompletedAdThisSession = true;
    state.cooldownElapsed = state.secondsSinceLastLog = 0;
    state.currentCycleTarget = static_cast<float>(Resolve(false));
    Log::Info("{} === AD COMPLETED === bỏ {:.1f}s đã tích lũy{}, bắt đầu regular_cooldown={:.0f}s", kTag,
              before.cooldownElapsed, before.hasCompletedAdThisSession ? "" : " (thoát trạng thái initial)",
              state.currentCycleTarget);
}

void SetFullscreenAdShowing(bool showing) {
    State& state = RunLocal<State>();
    // Repeated calls with the same value change nothing and log nothing. This is a flag and not a
    // count, so a single false ends the freeze however many times true was given.
    if (state.isFullscreenAdShowing == showing) return;
    Log::Info("{} fullscreenAd={} -> timer {} tại {:.1f}/{:.0f}s", kTag, TrueOrFalse(showing), TimerState(showing),
              state.cooldownElapsed, state.currentCycleTarget);
    state.isFullscreenAdShowing = showing;
}

void SetBackground(bool background) {
    State& state = RunLocal<State>();
    if (state.isBackground == background) return;
    // RESUMED speaks for this flag alone. The timer still stands if a full-screen ad is showing.
    Log::Info("{} background={} -> timer {} tại {:.1f}/{:.0f}s", kTag, TrueOrFalse(background), TimerState(background),
              state.cooldownElapsed, state.currentCycleTarget);
    state.isBackground = background;
}

void OnRemoteConfigApplied() {
    EnsureInitialized();
    State& state = RunLocal<State>();
    // A regular cycle under way keeps its target. The new config is first used when the next ad
    // completes.
    if (state.hasCompletedAdThisSession) {
        Log::Info(
            "{} === REMOTE CONFIG APPLIED === đã có INT/RV hoàn thành, giữ nguyên cycle đang chạy ({:.1f}/{:.0f}s)",
            kTag, state.cooldownElapsed, state.currentCycleTarget);
        return;
    }
    const float before = state.currentCycleTarget;
    // Set afresh from the fetches: if one is still pending, FollowRemoteConfig goes on checking
    // for a later value.
    state.initialTargetLockedFromConfig = IsRemoteConfigReady();
    state.currentCycleTarget = static_cast<float>(Resolve(true));
    Log::Info(
        "{} === REMOTE CONFIG APPLIED === initial_cooldown {:.0f}s -> {:.0f}s (elapsed giữ nguyên {:.1f}s, locked={})",
        kTag, before, state.currentCycleTarget, state.cooldownElapsed,
        TrueOrFalse(state.initialTargetLockedFromConfig));
}

int Resolve(bool initial) {
    return ResolveFor(FBUtils::GetLifetimeDay(), FBUtils::GetClassicLevel(), initial, true);
}

int ResolveFor(int day, int level, bool initial, bool log) {
    const Fallback fallback = GetFallback(initial);
    const auto* byDay = Schedule() ? EntryAt(*Schedule(), &InterCooldownDayEntry::from_day, day) : nullptr;
    // Only the levels of the chosen day are searched. If none begins at or below this level, the
    // fallback applies, and earlier days are not tried.
    const auto* byLevel = byDay ? EntryAt(byDay->levels, &InterCooldownLevelEntry::from_level, level) : nullptr;
    // A negative value means that the schedule says nothing, whether no entry fits or the entry
    // itself holds one. Zero is a real cooldown. With levels from 1 and 10, level 12 reads the
    // entry from 10, and a regular value of -1 there gives the fallback.
    const int scheduled = !byLevel ? -1 : initial ? byLevel->initial_cooldown : byLevel->regular_cooldown;
    const int seconds = scheduled < 0 ? fallback.seconds : scheduled;
    if (log) {
        Log::Info(
            "{} Resolve {}_cooldown={}s (day={} level={} from_day={} from_level={} scheduleEntries={} "
            "fallback={} fallbackValue={}({}))",
            kTag, PhaseName(initial), seconds, day, level, byDay ? std::to_string(byDay->from_day) : "none",
            byLevel ? std::to_string(byLevel->from_level) : "none", ScheduleSize(), TrueOrFalse(scheduled < 0),
            fallback.seconds, fallback.source);
    }
    return seconds;
}

int PeekResolved(int day, int level, bool initial) {
    return ResolveFor(day, level, initial, false);
}

Fallback GetFallback(bool initial) {
    if (const Ref<GameConfigController> config = GameConfigController::Instance()) {
        const int seconds = initial ? config->inter_first_appearance_cooldown_time : config->interstitialFrequency;
        // A negative setting counts as absent and passes on to the static values.
        if (seconds >= 0) return {seconds, "GameConfig"};
    }
    const AppLovinManager& ads = *AppLovinManager::Instance();
    // Raised to at least 0, so that no cooldown given by ResolveFor is ever negative.
    return {std::max(0, initial ? ads.InterstitialFirstAppearanceCooldown : ads.InterstitialFrequency), "static"};
}

bool IsRemoteConfigReady() {
    // The first test also ensures that there is a config to ask, so the order matters.
    return HasAnyRemoteConfig() && GameConfigController::Instance()->UserPropertyRefetchFinished();
}

bool HasAnyRemoteConfig() {
    return GameConfigController::Instance() && GameConfigController::Instance()->fetchCompleted;
}

std::string DebugState() {
    // Reads the state without starting a session, so logging cannot change what it reports.
    const State& state = RunLocal<State>();
    return fmt::format(
        "{} elapsed={:.1f}/{:.0f}s state={} adShowing={} background={} day={} level={} configReady={} "
        "scheduleEntries={} fallback(initial={},regular={})",
        kTag, state.cooldownElapsed, state.currentCycleTarget, PhaseName(!state.hasCompletedAdThisSession),
        TrueOrFalse(state.isFullscreenAdShowing), TrueOrFalse(state.isBackground), FBUtils::GetLifetimeDay(),
        FBUtils::GetClassicLevel(), TrueOrFalse(IsRemoteConfigReady()), ScheduleSize(), GetFallback(true).seconds,
        GetFallback(false).seconds);
}

void DebugForceCooldownComplete() {
    State& state = RunLocal<State>();
    // Raises the count instead of lowering the target, so the cycle ends as if the time had been
    // played.
    state.cooldownElapsed = state.currentCycleTarget;
}

bool VerboseLog() {
    return RunLocal<Verbosity>().isOn;
}

void SetVerboseLog(bool verbose) {
    RunLocal<Verbosity>().isOn = verbose;
}

}  // namespace frellow::InterstitialCooldownController
