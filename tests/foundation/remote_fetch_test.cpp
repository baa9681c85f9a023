/*
 * Drives the remote config through failing, stalled, throttled and late fetches, and checks when
 * it retries, what it applies and when it counts as finished. A test arms a fault or serves
 * values, starts the fetch and lets time run on. The outcome is read from the log, from the
 * analytics events and from the flags and fields of Config(). Faults have to be armed before
 * Initialize, because the first attempt can begin right after it.
 */
#include <gmock/gmock.h>

#include "foundation/locale/localization_manager.h"
#include "platform/cloud/remote_config.h"
#include "tests/foundation/support/foundation_test.h"

namespace frellow {
namespace {

using testing::ElementsAre;

class RemoteFetchTest : public FoundationTest {
protected:
    // Counts starts in the log, so a fetch that is still unanswered is included, while Reported
    // lists a fetch only once it has completed.
    int Attempts() const { return Logged("Start fetching..."); }

    /// "phase attempt status" for each fetch that analytics was told of.
    static std::vector<std::string> Reported() {
        std::vector<std::string> fetches;
        for (const auto& [name, params] : FoundationCalls().events) {
            if (name != "remote_config_fetch_complete") continue;
            fetches.push_back(fmt::format("{} {} {}", std::get<std::string>(params.at("phase")),
                                          std::get<std::int64_t>(params.at("attempt")),
                                          std::get<std::string>(params.at("fetch_status"))));
        }
        return fetches;
    }

    // Measures on the real clock, so the result also holds while the time scale is 0. A condition
    // that is not met within the limit of 100 fails the expectation but still returns the time
    // spent.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::RealNow();
        EXPECT_TRUE(RunUntil(condition, 100));
        return Time::RealNow() - start;
    }
};

TEST_F(RemoteFetchTest, GivesUpAfterFourAttemptsOnRealTime) {
    SetFault("remoteConfig", Fault::Fail());
    // With scaled time at a standstill, a retry that waited on game time would never come.
    Time::SetScale(0);
    Config().Initialize();
    // Each wait is measured from the attempt before it, not from the start: 5, 15 and 45 seconds
    // put the attempts at about 0, 5, 20 and 65. The first element spells out std::pair because a
    // bare {3, 15} gives the loop no type to deduce.
    for (const auto& [attempt, wait] : {std::pair(2, 5), {3, 15}, {4, 45}}) {
        EXPECT_NEAR(SecondsUntil([&] { return Attempts() == attempt; }), wait, 0.1);
        EXPECT_FALSE(Config().RemoteConfigAttemptFinished());
    }
    Run(100);

    EXPECT_THAT(Reported(), ElementsAre("initial 1 TaskFaulted", "initial 2 TaskFaulted", "initial 3 TaskFaulted",
                                        "initial 4 TaskFaulted"));
    EXPECT_EQ(Logged("[GameConfigController] Retrying fetch in 45s (attempt 4)..."), 1);
    EXPECT_EQ(Logged("Fetch result: all attempts failed"), 1);
    // Giving up ends both phases, so code waiting for the second fetch is not left hanging.
    EXPECT_TRUE(Config().RemoteConfigAttemptFinished() && Config().UserPropertyRefetchFinished());
    EXPECT_FALSE(Config().RemoteConfigAttemptSucceeded() || Config().fetchCompleted);
}

TEST_F(RemoteFetchTest, WithoutANetworkAnEarlierRunDecidesOnlyTheLanguage) {
    ApplyRemote({{"isEnglishOnly", "true"}, {"hint_cost", "1"}});
    // Drops the saved language, so that English-only below has to come from the stored remote
    // value.
    LocalizationManager::ClearSaved();
    Relaunch();
    SetFault("remoteConfig", Fault::Fail());
    Config().Initialize();
    SecondsUntil([] { return Config().RemoteConfigAttemptFinished(); });

    EXPECT_TRUE(LocalizationManager::IsEnglishOnly());
    // The stored value can still be read by key, yet it is not applied to the field, which keeps
    // the built-in 200.
    EXPECT_EQ(Config().hint_cost, 200);
    EXPECT_EQ(GameConfigController::GetRemoteInt("hint_cost", 0), 1);
}

TEST_F(RemoteFetchTest, TheLanguageIsSettledBeforeTheFetchCountsAsOver) {
    ApplyRemote({{"isEnglishOnly", "false"}});
    LocalizationManager::ClearSaved();
    language = "fr";
    Relaunch();
    std::vector<bool> finishedWhenChanged;
    // Records the state of the flag at the moment of each change. ElementsAre(false) below
    // therefore demands exactly one change, made while the attempt was still open.
    LocalizationManager::OnLocaleChanged().Connect(
        owner, [&](const Locale&) { finishedWhenChanged.push_back(Config().RemoteConfigAttemptFinished()); });
    SetFault("remoteConfig", Fault::Fail());
    Config().Initialize();
    SecondsUntil([] { return Config().RemoteConfigAttemptFinished(); });

    EXPECT_EQ(LocalizationManager::CurrentLocaleCode(), "fr");
    EXPECT_THAT(finishedWhenChanged, ElementsAre(false));
}

TEST_F(RemoteFetchTest, WaitsForThePlatformAndForAStalledAnswer) {
    FoundationCalls().isCloudReady = false;
    SetFault("remoteConfig.Fetch", Fault::Stall());
    Config().Initialize();
    Run(10);
    EXPECT_EQ(Attempts(), 0);

    FoundationCalls().isCloudReady = true;
    // A stalled fetch is neither abandoned nor repeated: 70 seconds would have been enough for the
    // retries after 5, 15 and 45.
    Run(70);
    EXPECT_EQ(Attempts(), 1);
    EXPECT_FALSE(Config().RemoteConfigAttemptFinished());

    SetFault("remoteConfig.Fetch", {});
    Run(0.2);
    EXPECT_TRUE(Config().fetchCompleted && Config().RemoteConfigAttemptSucceeded());
    // The reported duration starts with the fetch itself, so the 10 seconds spent waiting for the
    // platform are not in it.
    EXPECT_NEAR(std::get<double>(FoundationCalls().events.at(0).params.at("seconds")), 70, 0.1);
}

TEST_F(RemoteFetchTest, ThrottlingAndAFailedActivationAreRetried) {
    ServeRemote({{"hint_cost", "50"}});
    SetFault("remoteConfig.Quota", Fault::Fail());
    SetFault("remoteConfig.Activate", Fault::Fail());
    Config().Initialize();
    Run(1);
    EXPECT_EQ(Logged("Fetch result: Throttled until 2026-06-15T12:30"), 1);

    SetFault("remoteConfig.Quota", {});
    // Brings the clock to 6 seconds, just past the second attempt at 5. Its fetch succeeds but its
    // activation fails, so the old hint_cost stays.
    Run(5);
    EXPECT_EQ(Logged("Remote Config activation failed: "), 1);
    EXPECT_FALSE(Config().fetchCompleted);
    EXPECT_EQ(Config().hint_cost, 200);

    SetFault("remoteConfig.Activate", {});
    Run(15);
    // The status describes the fetch alone, which is why attempt 2 reads Success although its
    // activation failed and a third attempt had to follow at 20 seconds.
    EXPECT_THAT(Reported(), ElementsAre("initial 1 Failure", "initial 2 Success", "initial 3 Success"));
    EXPECT_EQ(Config().hint_cost, 50);
}

TEST_F(RemoteFetchTest, CancelledAndPendingFetchesAreFailures) {
    struct Unsteady : RemoteConfig {
        Task<FetchInfo> Fetch() override {
            const Promise<FetchInfo> answer;
            // The first answer is rejected and then resolved as well. The expected Canceled shows
            // that the first settlement stands.
            if (fetches++ == 0) answer.Reject(std::make_exception_ptr(TaskCancelled()));
            answer.Resolve(FetchInfo{FetchStatus::Pending});
            return answer.GetTask();
        }
        Task<> Activate() override { throw std::logic_error("Nothing has been fetched."); }
        std::optional<std::string> Value(std::string_view) const override { return std::nullopt; }

        int fetches = 0;
    };
    Provide<RemoteConfig, Unsteady>();
    Config().Initialize();
    // Attempts fall at 0, 5 and 20 seconds, so 21 seconds cover three of them.
    Run(21);
    EXPECT_THAT(Reported(), ElementsAre("initial 1 Canceled", "initial 2 Pending", "initial 3 Pending"));
}

TEST_F(RemoteFetchTest, MalformedLivesStopTheApplyHalfwayAndItIsTriedAgain) {
    int applies = 0;
    Config().onRemoteConfigFetchSucceeded.Connect(owner, [&] { ++applies; });
    ApplyRemote({{"countRestartToShowOffer", "1"},
                 {"staminaClassicModeConfig", "{oops"},
                 {"hint_cost", "50"},
                 {"levelApplyHardIcon", "[4]"}});
    // The apply runs in a fixed order: this field comes before the lives and is set, while those
    // checked next come after them and keep their old values.
    EXPECT_EQ(Config().countRestartToShowOffer, 1);
    EXPECT_EQ(Config().hint_cost, 200);
    EXPECT_EQ(Config().Cheat_button, 0);
    EXPECT_FALSE(Config().IsLevelApplyHardIcon(4));
    EXPECT_FALSE(Config().RemoteConfigAttemptSucceeded());
    EXPECT_EQ(Logged("fetchCompleted=true (applied=False)"), 1);

    // Only the lives are served anew. The earlier keys stay served, which is how level 4 gets its
    // hard icon on the retry.
    ServeRemote({{"staminaClassicModeConfig", R"({"maxStamina": 3, "recoveryTime": 60})"}});
    Run(6);
    // The signal fired for the halfway apply too, so a listener cannot take it as proof that all
    // fields are set.
    EXPECT_EQ(applies, 2);
    EXPECT_EQ(Config().staminaClassicModeConfig.maxStamina, 3);
    EXPECT_EQ(Config().Cheat_button, 1);
    EXPECT_TRUE(Config().IsLevelApplyHardIcon(4) && Config().RemoteConfigAttemptSucceeded());
}

TEST_F(RemoteFetchTest, FetchesAgainOnceTheAttributionIdIsKnown) {
    ApplyRemote();
    ServeRemote({{"hint_cost", "50"}});
    Run(10);
    FoundationCalls().userProperties = {"adjust_id"};
    // Timed from the moment the id appears, not from launch. The refetch then goes ahead although
    // UA_network is still unknown.
    EXPECT_NEAR(SecondsUntil([] { return Config().UserPropertyRefetchFinished(); }), 15 + 1, 0.1);
    EXPECT_EQ(Logged("Refetching with user properties: adjust_id=true, UA_network=False"), 1);
    EXPECT_THAT(Reported(), ElementsAre("initial 1 Success", "user_properties 1 Success"));
    EXPECT_TRUE(Config().UserPropertyRefetchApplied());
    EXPECT_EQ(Config().hint_cost, 50);
}

TEST_F(RemoteFetchTest, SkipsTheSecondFetchAfterAMinuteWithoutAnId) {
    ApplyRemote();
    EXPECT_NEAR(SecondsUntil([] { return Config().UserPropertyRefetchFinished(); }), 60, 0.1);
    EXPECT_EQ(Logged("Refetch skipped: 'adjust_id' never registered within 60s"), 1);
    // A skipped refetch counts as finished but not as applied, so the two flags must not be used
    // for one another.
    EXPECT_FALSE(Config().UserPropertyRefetchApplied());
}

}  // namespace
}  // namespace frellow
