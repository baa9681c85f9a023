/*
 * Starts all services in a launched game and checks the order, the first reports, signing in and
 * attribution. Behaviour is steered in two ways: SetFault changes a service while the game runs,
 * and the services text is set before a Relaunch. Most tests call StartServices themselves, as it
 * is the step under test and has to follow the faults or settings. What was sent is read from the
 * records of each service, and what went wrong from the log.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/files/prefs.h"
#include "platform/sandbox/analytics/sandbox_attribution.h"
#include "platform/sandbox/cloud/sandbox_cloud_auth.h"
#include "platform/sandbox/cloud/sandbox_cloud_platform.h"
#include "services/analytics/firebase_manager.h"
#include "services/attribution/tracking_manager.h"
#include "services/corvane_services.h"
#include "tests/services/support/services_test.h"

namespace frellow {
namespace {

using nlohmann::json;
using StartUpTest = ServicesTest;

TEST_F(StartUpTest, EachLaunchIsReportedInEachServicesOwnEncoding) {
    StartServices();
    TrackingManager::TrackFirstOpen();
    EXPECT_TRUE(CorvaneServices::IsFirstOpen());
    EXPECT_EQ(UserProperty("level_max"), "1");
    // Kept for comparison: the second launch must find the same first day in the save and not
    // begin a new one.
    const std::int64_t day0 = PlayerSave().day0;
    Run(5);
    Kill();
    Launch();
    StartServices();
    TrackingManager::TrackFirstOpen();

    EXPECT_FALSE(CorvaneServices::IsFirstOpen());
    EXPECT_EQ(PlayerSave().day0, day0);
    // The first open is reported under a name with d0_ in front, while the other two services get
    // the plain name. Two launches still give one event.
    EXPECT_EQ(CountReported("d0_first_open"), 1);
    EXPECT_EQ(CountReported("first_open"), 0);
    EXPECT_EQ(CountEvents("designAnalytics", "first_open"), 1);
    EXPECT_EQ(CountEvents("customAnalytics", "first_open"), 1);

    EXPECT_EQ(json(Reported("app_open")), json::parse(R"([{"count": 1}, {"count": 2}])"));
    // One call takes three forms: fields beside a value, an id holding the count, and a joined
    // text.
    EXPECT_EQ(Events("designAnalytics", "app_open").at(1), json::parse(R"({"value": 1, "fields": {"count": 2}})"));
    EXPECT_EQ(CountEvents("designAnalytics", "app_open:count:2"), 1);
    EXPECT_EQ(Events("customAnalytics", "app_open").at(1).at("value"), "count=2;");
    EXPECT_EQ(CountEvents("social", "activate_app"), 2);
}

TEST_F(StartUpTest, TheServicesStartInTheirFixedOrder) {
    constexpr std::string_view kStarting = "[CorvaneServices] Initialize ";
    std::vector<std::string> started;
    // The listener must be there before the start, or the first names would be missed. Matching
    // the whole list checks both the order and that no other service is announced.
    Log::Listen(owner, [&](Log::Level, std::string_view line) {
        if (line.starts_with(kStarting)) started.emplace_back(line.substr(kStarting.size()));
    });
    StartServices();
    EXPECT_THAT(started,
                testing::ElementsAre("InternetChecker", "AdjustManager", "ByteBrewManager", "GameAnalyticsManager",
                                     "FirebaseManager", "FacebookManager", "AppLovinManager", "RvController"));
}

TEST_F(StartUpTest, WhatIsSentEarlyArrivesOnceItsServiceIsReady) {
    const std::string names[] = {"cloud", "designAnalytics", "customAnalytics"};
    // Stalled services neither succeed nor fail, so what is sent meanwhile has to be held back.
    for (const std::string& name : names) SetFault(name, Fault::Stall());
    const auto arrived = [this] {
        return CountReported("app_open") + CountEvents("designAnalytics", "app_open") +
               CountEvents("customAnalytics", "app_open");
    };
    StartServices();
    Run(5);
    EXPECT_FALSE(FirebaseManager::HasUserProperty("app_open"));

    int expected = 0;
    // The count is checked before each release: 0, 1 and 2 events, then 3 after the loop. Each
    // service thus passes on its own event without waiting for the others.
    for (const std::string& name : names) {
        EXPECT_EQ(arrived(), expected++) << name;
        SetFault(name, {});
        Frames(3);
    }
    EXPECT_EQ(arrived(), 3);
    EXPECT_TRUE(FirebaseManager::HasUserProperty("app_open"));
    EXPECT_EQ(CountEvents("customAnalytics", "user_property"), 2);
}

TEST_F(StartUpTest, WithoutTheCloudPlatformTheOtherServicesGoOn) {
    SetFault("cloud", Fault::Fail());
    StartServices();
    EXPECT_EQ(Logged("Could not resolve all Firebase dependencies: UnavailableOther"), 1);
    EXPECT_FALSE(FirebaseManager::IsFirebaseReady());
    // Signing in cannot be retried when the platform beneath it never became ready.
    EXPECT_FALSE(FirebaseManager::RetryFirebaseAuth());
    EXPECT_EQ(CountEvents("customAnalytics", "app_open"), 1);
}

TEST_F(StartUpTest, SigningInIsRetriedOnlyAfterAFailure) {
    SetFault("auth.SignIn", Fault::Fail());
    StartServices();
    // The first round repairs signing in but breaks the token, so the retry fails one step later.
    // The second leaves both steps working, and the retry gets through.
    for (const char* next : {"auth.Token", "nothing"}) {
        EXPECT_TRUE(FirebaseManager::IsFirebaseAuthAttemptFinished());
        EXPECT_FALSE(FirebaseManager::IsFirebaseAuthReady());
        SetFault("auth.SignIn", {});
        SetFault("auth.Token", {});
        SetFault(next, Fault::Fail());
        EXPECT_TRUE(FirebaseManager::RetryFirebaseAuth());
        // Refused because the attempt begun just above is still running; after the loop it is
        // refused because signing in has succeeded.
        EXPECT_FALSE(FirebaseManager::RetryFirebaseAuth());
        Frames(5);
    }
    EXPECT_TRUE(FirebaseManager::IsFirebaseAuthReady());
    EXPECT_FALSE(FirebaseManager::RetryFirebaseAuth());
}

TEST_F(StartUpTest, ASignInWithoutAUserOrATokenIsAFailureThatCanBeRetried) {
    // In both cases the call itself succeeds but brings nothing usable, which has to count as a
    // failure.
    const struct {
        const char* setting;
        const char* warning;
    } cases[] = {{"noUser", "[FirebaseManager] Anonymous Firebase auth returned no user."},
                 {"emptyToken", "[FirebaseManager] Firebase auth token unavailable: "}};
    for (const auto& [setting, warning] : cases) {
        services = json{{"auth", {{setting, true}}}}.dump();
        Relaunch();
        StartServices();
        EXPECT_TRUE(FirebaseManager::IsFirebaseAuthAttemptFinished()) << setting;
        EXPECT_FALSE(FirebaseManager::IsFirebaseAuthReady()) << setting;
        EXPECT_TRUE(FirebaseManager::RetryFirebaseAuth()) << setting;
        Frames(5);
        EXPECT_FALSE(FirebaseManager::IsFirebaseAuthReady()) << setting;
        // One warning from the start and one from the retry.
        EXPECT_EQ(Logged(warning), 2) << setting;
    }
}

TEST_F(StartUpTest, APushMessageIsLoggedWithItsSender) {
    services = R"({"cloud": {"pushFrom": "news-desk"}})";
    Relaunch();
    StartServices();
    EXPECT_EQ(Logged("[FirebaseManager] OnMessageReceived -> Received a new message from: news-desk"), 1);
}

TEST_F(StartUpTest, AnAttributionThatChangesLaterIsHeardAgain) {
    // The first check comes at 20 seconds, before the change at 30, and the second at 35. The
    // later answer alone marks the player and launches the overlay, once.
    services = R"({"attribution": {"network": "Facebook", "change": {"after": 30, "network": "Reward Wall"}}})";
    Relaunch();
    StartServices();
    Run(20);
    EXPECT_EQ(Prefs::GetInt("incentuser"), 0);
    Run(15);
    EXPECT_EQ(Prefs::GetInt("incentuser"), 1);
    EXPECT_EQ(ServicesCalls().overlayLaunches, 1);
}

TEST_F(StartUpTest, NoTokenReachesTheLog) {
    StartServices();
    TrackingManager::LogAdjustEvent("FTD_IAP");
    // Shows that the token was really used, since its absence from the log would otherwise prove
    // nothing.
    EXPECT_EQ(CountEvents("attribution", "gobvyl"), 1);
    // The arrival of the push token is logged, but the line must not contain the token.
    EXPECT_EQ(Logged("Received a registration token"), 1);
    for (const std::string_view secret :
         {std::string_view("gobvyl"), std::string_view("sandbox-attribution-app"),
          std::string_view(SandboxCloudPlatform::kPushToken), SandboxCloudAuth::kTokenPrefix}) {
        EXPECT_EQ(Logged(secret), 0) << secret;
    }
}

TEST_F(StartUpTest, AttributionAnswersFromAnotherThreadAreReported) {
    // The TikTok answer without a campaign is reported as unknown and does not mark the player;
    // tiktok with campaign x keeps its name and does.
    const struct {
        std::string network, campaign, reportedNetwork;
        int isIncentivised;
    } cases[] = {{"Facebook", "spring", "Facebook", 0}, {"TikTok", "", "unknown", 0}, {"tiktok", "x", "tiktok", 1}};
    for (const auto& [network, campaign, reportedNetwork, isIncentivised] : cases) {
        services = json{{"attribution", {{"threaded", true}, {"network", network}, {"campaign", campaign}}}}.dump();
        Relaunch();
        StartServices();
        EXPECT_EQ(UserProperty("UA_network"), reportedNetwork);
        EXPECT_EQ(UserProperty("UA_campaign"), campaign);
        // Tells a property that was left out from one set to empty text, which the comparison
        // above cannot do.
        EXPECT_EQ(FirebaseManager::HasUserProperty("UA_campaign"), !campaign.empty());
        EXPECT_EQ(Prefs::GetInt("incentuser"), isIncentivised);
        EXPECT_EQ(ServicesCalls().overlayLaunches, isIncentivised);
    }
    const auto& sandbox = dynamic_cast<SandboxAttribution&>(Use<Attribution>());
    const json identity{
        {"adjust_id", sandbox.deviceId}, {"custom_firebase_id", sandbox.advertisingId}, {"language", "en"}};
    EXPECT_EQ(FirebaseManager::Instance()->AdjustId, sandbox.deviceId);
    // Index 2 is the report of the third launch, as each of the three cases sends one.
    EXPECT_EQ(Reported("user_adid").at(2), identity);
    // Here the design event has fields and no value, unlike app_open with its count.
    EXPECT_EQ(Events("designAnalytics", "user_adid").at(2), (json{{"fields", identity}}));
}

}  // namespace
}  // namespace frellow
