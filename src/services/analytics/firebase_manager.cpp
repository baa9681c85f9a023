/*
 * Starts the cloud platform, signs the player in and passes events and user properties to the
 * cloud's analytics. Initialize runs StartPlatform, which sets isReady_ once the dependencies are
 * available, begins the sign-in and then sends what has gathered in waiting_. Events and
 * properties go through WhenReady, which uses that same flag to run them at once or queue them.
 * The sign-in has its own state in auth_, so analytics can be ready while the sign-in is still
 * running or has failed.
 */
#include "services/analytics/firebase_manager.h"

#include <utility>

#include "platform/analytics/cloud_analytics.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/cloud_platform.h"
#include "services/messaging/fiam_manager.h"

namespace frellow::Corvane::Services {
namespace {

constexpr std::string_view kTag = "[FirebaseManager]";
constexpr std::string_view kAdImpression = "ad_impression";

}  // namespace

void FirebaseManager::Initialize() {
    isReady_ = false;
    auth_ = Auth::NotAttempted;
    StartPlatform();
}

Task<> FirebaseManager::StartPlatform() {
    const Task<DependencyStatus> check = Use<CloudPlatform>().CheckAndFixDependencies();
    const DependencyStatus status = co_await check;
    if (status != DependencyStatus::Available) {
        // Leaving here keeps isReady_ false, so the sign-in does not begin and waiting actions
        // stay queued.
        Log::Error("Could not resolve all Firebase dependencies: {0}", NameOf(status));
        co_return;
    }
    Use<CloudAnalytics>().SetCollectionEnabled(true);
    InitializeFirebaseMessaging();
    // Set before the queue is emptied, so that an action that logs again is sent directly rather
    // than queued anew.
    isReady_ = true;
    Messaging::FIAMManager::Instance()->Initialize();
    // Not awaited, so the queued actions below do not depend on a finished sign-in.
    SignIn();
    // The exchange empties waiting_ before the first action runs, so the loop walks a list of its
    // own.
    for (const Action& send : std::exchange(waiting_, {})) send();
}

void FirebaseManager::InitializeFirebaseMessaging() {
    Log::Info("{} InitializeFirebaseMessaging", kTag);
    CloudPlatform& platform = Use<CloudPlatform>();
    platform.pushTokenReceived.Connect(
        *this, [](const std::string&) { Log::Info("{} OnTokenReceived -> Received a registration token", kTag); });
    platform.pushMessageReceived.Connect(*this, [](const std::string& sender) {
        Log::Info("{} OnMessageReceived -> Received a new message from: {}", kTag, sender);
    });
}

Task<> FirebaseManager::SignIn() {
    auth_ = Auth::Attempting;
    const Task<bool> attempt = TrySignIn();
    const bool isSignedIn = co_await attempt;
    auth_ = isSignedIn ? Auth::Ready : Auth::Failed;
    if (isSignedIn) Log::Info("{} Firebase Auth ready; authenticated user and ID token are available.", kTag);
}

Task<bool> FirebaseManager::TrySignIn() {
    // A user who is already there is kept, and then only the token is checked.
    if (!Use<CloudAuth>().CurrentUser()) {
        const Task<std::optional<CloudUser>> user = Use<CloudAuth>().SignInAnonymously();
        // Settled is awaited so that a failure can be read from the task below and turned into
        // false.
        co_await user.Settled();
        if (user.IsFailed()) {
            Log::Warning("{0} Anonymous Firebase auth failed: {1}", kTag, user.Error());
            co_return false;
        }
        if (!user.Result()) {
            Log::Warning("{} Anonymous Firebase auth returned no user.", kTag);
            co_return false;
        }
    }
    const Task<std::string> token = Use<CloudAuth>().IdentityToken();
    co_await token.Settled();
    if (token.IsFailed() || token.Result().empty()) {
        Log::Warning("{0} Firebase auth token unavailable: {1}", kTag, token.Error());
        co_return false;
    }
    // Asked again, since the user may have changed during the waits above.
    co_return Use<CloudAuth>().CurrentUser().has_value();
}

bool FirebaseManager::IsFirebaseReady() {
    return Instance() && Instance()->isReady_;
}

bool FirebaseManager::IsFirebaseAuthReady() {
    return Instance() && Instance()->auth_ == Auth::Ready;
}

bool FirebaseManager::IsFirebaseAuthAttemptFinished() {
    // NotAttempted and Attempting both give false, as does a missing instance.
    return IsFirebaseAuthReady() || (Instance() && Instance()->auth_ == Auth::Failed);
}

bool FirebaseManager::RetryFirebaseAuth() {
    // Only Failed passes, so a retry neither runs beside an attempt in progress nor replaces a
    // successful one.
    if (!IsFirebaseReady() || Instance()->auth_ != Auth::Failed) return false;
    Log::Info("{} Retrying Firebase Auth.", kTag);
    Instance()->SignIn();
    return true;
}

void FirebaseManager::WhenReady(Action send) {
    if (IsFirebaseReady()) {
        send();
    } else if (Instance()) {
        Instance()->waiting_.push_back(std::move(send));
    }
}

// One absent value drops the whole event, and a flag is sent as a number: true becomes 1 and false
// 0. Name and parameters are copied into the action because it may run long after the caller's
// text is gone.
void FirebaseManager::LogEvent(std::string_view name, const EventParams& params) {
    EventParams typed;
    for (const auto& [key, value] : params) {
        if (std::holds_alternative<std::monostate>(value)) return;
        const bool* flag = std::get_if<bool>(&value);
        typed[key] = flag ? EventValue(std::int64_t{*flag}) : value;
    }
    WhenReady([name = std::string(name), typed] { Use<CloudAnalytics>().LogEvent(name, typed); });
}

void FirebaseManager::LogEvent(std::string_view name, std::string_view key, std::string_view value) {
    LogEvent(name, {{std::string(key), std::string(value)}});
}

void FirebaseManager::SetUserProperty(std::string_view name, std::string_view value) {
    WhenReady([name = std::string(name), value = std::string(value)] {
        Use<CloudAnalytics>().SetUserProperty(name, value);
        // The name is recorded after the value was handed over, so HasUserProperty stays false
        // while the property waits in the queue, or when only an empty value has been given.
        if (name.empty() || value.empty()) return;
        {
            const std::scoped_lock lock(Instance()->appliedUserPropertiesLock_);
            Instance()->AppliedUserProperties.insert(name);
        }
        Log::Info("{} User property '{}' registered with Analytics.", kTag, name);
    });
}

bool FirebaseManager::HasUserProperty(std::string_view name) {
    if (!Instance() || name.empty()) return false;
    const std::scoped_lock lock(Instance()->appliedUserPropertiesLock_);
    return Instance()->AppliedUserProperties.contains(name);
}

// Both overloads log the same event name but differ in their fields: here the currency is fixed,
// while the other takes it from the ad value.
void FirebaseManager::LogAdRevenue(const AdInfo& ad) {
    LogEvent(kAdImpression, {{"ad_platform", "AppLovin"},
                             {"ad_source", ad.networkName},
                             {"ad_unit_name", ad.unitId},
                             {"ad_format", NameOf(ad.format)},
                             {"value", ad.revenue},
                             {"currency", "USD"}});
}

void FirebaseManager::LogAdRevenue(std::string_view placement, const AdValue& value) {
    LogEvent(kAdImpression, {{"ad_platform", "Admob"},
                             {"placement", std::string(placement)},
                             {"precision", NameOf(value.precision)},
                             {"ad_format", "immersive_ad"},
                             {"value", value.Amount()},
                             {"currency", value.currencyCode}});
}

}  // namespace frellow::Corvane::Services
