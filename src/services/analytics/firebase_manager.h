#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "foundation/core/singleton.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/native_ads.h"
#include "platform/event_params.h"

namespace frellow {
namespace Corvane::Services {

/// Starts the cloud platform, signs the player in, and is the game's one view of how both stand.
/// What it is sent for the cloud's analytics waits until the platform is ready, and is dropped without an instance.
class FirebaseManager final : public Singleton<FirebaseManager> {
public:
    void Initialize();

    /// Once true, true for the rest of the run.
    static bool IsFirebaseReady();
    /// Someone is signed in, and their token could be had.
    static bool IsFirebaseAuthReady();
    static bool IsFirebaseAuthAttemptFinished();
    /// Gives whether a new attempt has begun, which it does only after one has failed.
    static bool RetryFirebaseAuth();

    /// An event that has an absent value is not sent.
    static void LogEvent(std::string_view name, const EventParams& params = {});
    static void LogEvent(std::string_view name, std::string_view key, std::string_view value);
    static void SetUserProperty(std::string_view name, std::string_view value);
    /// Whether the property has really been given a value in this run.
    static bool HasUserProperty(std::string_view name);
    static void LogAdRevenue(const AdInfo& ad);
    static void LogAdRevenue(std::string_view placement, const AdValue& value);

    /// The attribution service's id of this device, once it has told.
    std::string AdjustId;

private:
    enum class Auth { NotAttempted, Attempting, Failed, Ready };

    static void WhenReady(Action send);

    Task<> StartPlatform();
    void InitializeFirebaseMessaging();
    Task<> SignIn();
    Task<bool> TrySignIn();

    bool isReady_ = false;
    Auth auth_ = Auth::NotAttempted;
    std::vector<Action> waiting_;
    /// The names of the properties set in this run. Its lock is taken for each look and each change.
    std::set<std::string, std::less<>> AppliedUserProperties;
    mutable std::mutex appliedUserPropertiesLock_;
};

}  // namespace Corvane::Services

using Corvane::Services::FirebaseManager;

}  // namespace frellow
