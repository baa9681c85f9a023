/*
 * Brings the remote configuration into the game in two phases. The first waits for the cloud
 * platform, then fetches, activates and applies, with up to three retries. Once it has applied,
 * the second waits for the attribution properties and fetches one more time, so that values aimed
 * at them can arrive. Both phases run through FetchAttempt, which ends in Apply; the flags that
 * other code polls are set there, in GiveUp and at the end of the refetch.
 */
#include <array>

#include "engine/core/strings.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/config/remote_keys.h"
#include "foundation/config/try_step.h"
#include "foundation/host.h"
#include "foundation/save/save_controller.h"
#include "platform/cloud/remote_config.h"

namespace frellow {
namespace {

using Strings::TrueOrFalse;

constexpr std::string_view kTag = "[GameConfigController]";

/// The real time to wait before each attempt after the first.
constexpr std::array RemoteConfigRetryDelaysSeconds{5, 15, 45};

constexpr std::string_view kAttributionIdProperty = "adjust_id";
constexpr std::string_view kNetworkProperty = "UA_network";
constexpr int kAttributionIdWaitSeconds = 60;
constexpr int kNetworkWaitSeconds = 15;

/// Lets the properties reach the server before it is asked for what is aimed at them.
constexpr int kPropertySettleSeconds = 1;

template <class... Args>
void Report(fmt::format_string<Args...> format, Args&&... args) {
    // The message is formatted first and passed on as an argument, so braces in an error text are
    // not taken for placeholders.
    Log::Info("{} {}", kTag, fmt::format(format, std::forward<Args>(args)...));
}

bool HasProperty(std::string_view name) {
    return Use<FoundationHost>().HasUserProperty(name);
}

// The deadline is fixed when the wait is created, not at each poll. The wait ends the same way for
// both outcomes, so the caller has to ask HasProperty again. `name` is only a view and must
// outlive the wait.
auto PropertyOrTimeout(std::string_view name, double seconds) {
    return Until(
        [name, deadline = Time::RealNow() + seconds] { return HasProperty(name) || Time::RealNow() >= deadline; });
}

// A failure with a reason other than these two adds no line.
void ReportAnswer(const FetchInfo& info) {
    if (info.status != FetchStatus::Failure) {
        Report("Fetch result: {}", NameOf(info.status));
    } else if (info.failureReason == FetchFailureReason::Throttled) {
        Report("Fetch result: Throttled until {0}", info.throttledUntil.ToIso());
    } else if (info.failureReason == FetchFailureReason::Error) {
        Report("Fetch result: Error");
    }
}

/// Logs how a fetch has ended, and gives the status that analytics is told.
std::string ReportOutcome(const Task<FetchInfo>& fetch, float seconds) {
    try {
        // Result() rethrows what ended the task, so a fetch that never gave an answer is told
        // apart in the handlers below.
        const FetchInfo info = fetch.Result();
        Report("Fetch complete. Time = {0} seconds", seconds);
        ReportAnswer(info);
        return NameOf(info.status);
    } catch (const TaskCancelled&) {
        Report("Fetch result: Canceled. ");
        return "Canceled";
    } catch (const std::exception& error) {
        Report("Fetch result: TaskFaulted. {}", error.what());
        return "TaskFaulted";
    }
}

}  // namespace

void GameConfigController::Initialize() {
    // `fetchCompleted` and the outcome of the first phase are cleared before the new fetch starts,
    // so nobody takes an older result for its own.
    attemptSucceeded_ = fetchCompleted = attemptFinished_ = false;
    FetchWithRetries();
}

Task<> GameConfigController::FetchWithRetries() {
    co_await Until([] { return Use<FoundationHost>().IsCloudReady(); });
    for (int attempt = 1;; ++attempt) {
        // An attempt counts as failed when the fetch, the activation or the apply fails, and each
        // of these leads to a retry.
        const Task<bool> fetch = FetchAttempt("initial", attempt);
        const bool applied = co_await fetch;
        if (applied) break;
        // There are three delays, hence four attempts: after attempts 1, 2 and 3 the waits are 5,
        // 15 and 45 seconds, and a failure of attempt 4 gives up.
        if (attempt > std::ssize(RemoteConfigRetryDelaysSeconds)) {
            GiveUp();
            co_return;
        }
        const int delay = RemoteConfigRetryDelaysSeconds[attempt - 1];
        Report("Retrying fetch in {0}s (attempt {1})...", delay, attempt + 1);
        co_await RealSeconds(delay);
    }
    RefetchWithUserProperties();
}

void GameConfigController::GiveUp() {
    Report("Fetch result: all attempts failed");

    // What an earlier run activated still decides the language.
    ApplyEnglishOnlyKey(*this);
    // The refetch is started only after a successful apply, so it is marked finished here too;
    // otherwise code that waits for it would wait forever.
    attemptFinished_ = refetchFinished_ = true;
    attemptSucceeded_ = false;
}

Task<> GameConfigController::RefetchWithUserProperties() {
    co_await PropertyOrTimeout(kAttributionIdProperty, kAttributionIdWaitSeconds);
    // The attribution id is required, but the network property is not: if it is still absent after
    // its own wait, the refetch goes ahead without it. The waits add up to at most 60 + 15 + 1 =
    // 76 seconds.
    if (!HasProperty(kAttributionIdProperty)) {
        Report("Refetch skipped: '{}' never registered within {}s", kAttributionIdProperty, kAttributionIdWaitSeconds);
        refetchFinished_ = true;
        co_return;
    }
    co_await PropertyOrTimeout(kNetworkProperty, kNetworkWaitSeconds);
    co_await RealSeconds(kPropertySettleSeconds);

    Report("Refetching with user properties: {}=true, {}={}", kAttributionIdProperty, kNetworkProperty,
           TrueOrFalse(HasProperty(kNetworkProperty)));
    const Task<bool> fetch = FetchAttempt("user_properties", 1);
    // Stored before `refetchFinished_`, so whoever sees the refetch finished also sees its real
    // outcome. There is no retry; if the fetch itself fails, the values of the first phase stay.
    refetchApplied_ = co_await fetch;
    refetchFinished_ = true;
    Report("Refetch with user properties {}", refetchApplied_ ? "applied" : "failed");
}

// `phase` is taken by value so that the coroutine owns the text across its waits.
Task<bool> GameConfigController::FetchAttempt(std::string phase, int attempt) {
    Report("Start fetching... (phase {0}, attempt {1})", phase, attempt);
    const double fetchRequestedTime = Time::RealNow();
    const Task<FetchInfo> fetch = Use<RemoteConfig>().Fetch();
    // Waits for the end of the task without asking for its result, so a failed fetch is still
    // timed, logged and reported to analytics.
    co_await fetch.Settled();

    const auto seconds = static_cast<float>(Time::RealNow() - fetchRequestedTime);
    const std::string status = ReportOutcome(fetch, seconds);
    const EventParams params{{"fetch_status", status}, {"seconds", seconds}, {"attempt", attempt}, {"phase", phase}};
    Use<FoundationHost>().LogEvent("remote_config_fetch_complete", params);
    // IsFailed comes first because Result() throws for a failed task. A fetch that ran but reports
    // another status than Success ends here too, before anything is activated.
    if (fetch.IsFailed() || fetch.Result().status != FetchStatus::Success) co_return false;

    const Task<> activation = Use<RemoteConfig>().Activate();
    co_await activation.Settled();
    if (activation.IsFailed()) {
        Log::Error("{} Remote Config activation failed: {}", kTag, activation.Error());
        co_return false;
    }
    co_return Apply();
}

// Runs after every activation, and its result decides whether FetchWithRetries tries again. A
// failed apply therefore still sets the flags and raises the signal, and listeners may be called
// several times in one run.
bool GameConfigController::Apply() {
    const bool applied = TryStep("[GameConfigController] Applying Remote Config failed:",
                                 [this] { ApplyRemoteKeys(*this, sceneValues_); });
    // Comes after the keys, so the save controller works with the new values, and runs even if
    // applying them failed.
    if (SaveController* saves = SaveController::Instance()) {
        TryStep("[GameConfigController] CheckAddFreeBooster failed:", [saves] { saves->CheckAddFreeBooster(); });
    }

    fetchCompleted = true;
    Report(
        "fetchCompleted=true (applied={}) inter_first_appearance_cooldown_time={} interstitialFrequency={} "
        "inter_cooldown_schedule={}",
        TrueOrFalse(applied), inter_first_appearance_cooldown_time, interstitialFrequency,
        inter_cooldown_schedule ? fmt::format("{} day entries", inter_cooldown_schedule->size()) : "null");
    attemptSucceeded_ = applied;
    attemptFinished_ = true;
    // Raised last, so listeners find the flags already set.
    Guarded([this] { onRemoteConfigFetchSucceeded.Emit(); });
    return applied;
}

}  // namespace frellow
