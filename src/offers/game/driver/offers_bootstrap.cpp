#include "offers/game/driver/offers_bootstrap.h"

#include <algorithm>
#include <array>

#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/save/save_controller.h"
#include "platform/device/device.h"
#include "services/analytics/firebase_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using Strings::TrueOrFalse;

constexpr double kPrerequisiteLogIntervalSeconds = 15;
constexpr double kFirebaseAuthSlowWarningSeconds = 60;
constexpr double kFirebaseAuthRetryDelaySeconds = 15;
constexpr double kRemoteConfigWaitTimeoutSeconds = 180;
constexpr double kDisabledConfigMaxWaitSeconds = 180;
constexpr std::array kBootstrapRetryDelaysSeconds{5, 10, 20, 30, 60, 60, 120, 120, 300};
constexpr int kLastAttempt = kBootstrapRetryDelaysSeconds.size() + 1;

bool HasFetchEnded() {
    const GameConfigController* config = GameConfigController::Instance();
    return config && (config->fetchCompleted || config->RemoteConfigAttemptFinished());
}

std::optional<DateTime> InstallDate() {
    if (!SaveController::Instance() || PlayerSave().day0 <= 0) return std::nullopt;
    return DateTime::FromUnixSeconds(PlayerSave().day0);
}

}  // namespace

Routine OffersBootstrap::Run() {
    co_await WaitForPlatform();
    co_await WaitForSignIn();
    co_await BootstrapSdkWithRetry();
}

Routine OffersBootstrap::WaitForPlatform() {
    Diagnose("manager created; waiting for Firebase + config + UI");
    Pace logging(kPrerequisiteLogIntervalSeconds);
    while (!FirebaseManager::IsFirebaseReady() || !GameConfigController::Instance() || !TopCanvas::Instance()) {
        if (logging.TakeTurn()) {
            Diagnose("still waiting: firebaseReady={} gameConfig={} topCanvas={}",
                     TrueOrFalse(FirebaseManager::IsFirebaseReady()), TrueOrFalse(GameConfigController::Instance()),
                     TrueOrFalse(TopCanvas::Instance()));
        }
        co_await NextFrame();
    }
}

Routine OffersBootstrap::WaitForSignIn() {
    Diagnose("Firebase ready; waiting for Firebase Auth");
    Pace logging(kPrerequisiteLogIntervalSeconds);
    Tween slowWarning = AfterRealTime(kFirebaseAuthSlowWarningSeconds, [] {
        Log::Warning("{} Firebase Auth is still pending; SDK initialization will continue waiting.", kOffersTag);
    });
    bool hasFailed = false;
    double retryAt = 0;
    while (!FirebaseManager::IsFirebaseAuthReady()) {
        const bool isFinished = FirebaseManager::IsFirebaseAuthAttemptFinished();
        if (logging.TakeTurn())
            Diagnose("still waiting for Firebase Auth: attemptFinished={}", TrueOrFalse(isFinished));
        if (isFinished && Time::RealNow() >= retryAt) {
            if (!std::exchange(hasFailed, true)) TrackBootstrapError("firebase_auth_failed");
            if (FirebaseManager::RetryFirebaseAuth()) retryAt = Time::RealNow() + kFirebaseAuthRetryDelaySeconds;
        }
        co_await NextFrame();
    }
    slowWarning.Kill();
    Diagnose("Firebase Auth ready=True; starting bootstrap");
}

Routine OffersBootstrap::BootstrapSdkWithRetry() {
    startedAt_ = Time::RealNow();
    int attempt = 1;
    for (;; ++attempt) {
        co_await attribution_.ResolveAttribution();

        OffersConfig::Gate gate = OffersConfig::TryReadRequiredRemoteConfig();
        if (!gate.IsOpen()) {
            const double deadline = Time::RealNow() + kRemoteConfigWaitTimeoutSeconds;
            co_await Until([&] { return HasFetchEnded() || Time::RealNow() >= deadline; });
            gate = OffersConfig::TryReadRequiredRemoteConfig();
        }
        summary_.LogResolvedRemoteConfig(gate);

        if (gate.IsOpen() && !Adid().empty()) {
            Finish(gate, attempt);
            co_return;
        }
        if (!Defer(gate, attempt)) break;
        co_await RealSeconds(kBootstrapRetryDelaysSeconds[std::min(attempt, kLastAttempt - 1) - 1]);
    }
    TrackOffersError("bootstrap_retries_exhausted");
    Log::Warning("{} Bootstrap gave up after {} attempts; no offers for the rest of this session.", kOffersTag,
                 attempt);
}

bool OffersBootstrap::Defer(const OffersConfig::Gate& gate, int attempt) {
    if (gate.IsSwitchedOff()) return DeferWhileSwitchedOff(gate.error);

    if (gate.IsOpen()) {
        Diagnose("bootstrap attempt {} incomplete: adidPresent=False appIdPresent=True appTokenPresent=True", attempt);
        TrackBootstrapError(OffersConfig::kValuesMissingError);
    } else if (!HasFetchEnded()) {
        TrackBootstrapError("remote_config_fetch_timeout");
    } else if (GameConfigController::Instance()->RemoteConfigAttemptSucceeded()) {
        TrackBootstrapError(gate.error);
    } else {
        TrackBootstrapError("remote_config_fetch_failed");
    }
    return attempt < kLastAttempt;
}

// The fetch that knows the player's attribution may yet switch the offers on.
bool OffersBootstrap::DeferWhileSwitchedOff(std::string_view error) {
    TrackBootstrapError(error);
    const bool mayChange = !GameConfigController::Instance()->UserPropertyRefetchFinished();
    if (mayChange && Time::RealNow() - startedAt_ < kDisabledConfigMaxWaitSeconds) return true;

    TrackOffersError("disabled_by_remote_config");
    Diagnose("offers still disabled after the user-property refetch ({}); nothing to initialize this session.", error);
    return false;
}

void OffersBootstrap::Finish(const OffersConfig::Gate& gate, int attempt) {
    Log::Info(
        "{} Bootstrap prerequisites satisfied on attempt {}: firebaseReady={}, authReady={}, remoteConfigValid=true, "
        "appIdPresent=true, appTokenPresent=true, adidPresent=true.",
        kOffersTag, attempt, TrueOrFalse(FirebaseManager::IsFirebaseReady()),
        TrueOrFalse(FirebaseManager::IsFirebaseAuthReady()));

    ExternalOffersInitParams params = attribution_.Found();
    params.AppToken = gate.appToken;
    params.AppId = gate.appId;
    params.InstallDate = InstallDate();
    params.UrlOpener = [](const std::string& url) { Use<Device>().OpenUrl(url); };
    ready.Emit(params);
}

void OffersBootstrap::TrackBootstrapError(std::string_view reason) {
    if (trackedBootstrapErrors_.emplace(reason).second) TrackOffersError(reason);
    Diagnose("bootstrap deferred: {}", reason);
}

}  // namespace frellow
