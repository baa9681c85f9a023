/*
 * Tests the trace that the offers code keeps of itself, and the driver's hooks for trying rewards
 * by hand. The trace tests fill the log and compare its report, summary and export, also with
 * failing files and sharing. The hook tests set the build version before the offers start, then
 * read the status texts that each call leaves behind. Much of the checking is on exact text, so a
 * change of wording in the driver or the trace must be made here too.
 */
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/files/prefs.h"
#include "offers/game/driver/common.h"
#include "offers/library/flow/offer_source_state_store.h"
#include "platform/build_info.h"
#include "platform/device/device.h"
#include "tests/offers/game/support/offers_test.h"

namespace frellow {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Driver = ExternalOffersManager;

ExternalOffersDiagnostics& Trace() {
    return ExternalOffersDiagnostics::Instance();
}

using TraceTest = PlatformTest;

TEST_F(TraceTest, KeepsTheFirstAndTheLatestEntries) {
    for (int entry = 1; entry <= 600; ++entry) Diagnose("entry {}", entry);
    // An empty text adds no entry: the counts stay as they are, and the report still ends with
    // entry 600.
    Trace().Log("");
    EXPECT_THAT(Trace().BuildReport(),
                AllOf(HasSubstr("--- trace (500 entries, 100 middle entries dropped) ---\n0.00s  entry 1\n"),
                      HasSubstr("entry 150\n... 100 entries dropped ...\n0.00s  entry 251\n"), EndsWith("entry 600\n"),
                      HasSubstr("adid             : (empty)\n"), HasSubstr(": manager never started\n")));
}

TEST_F(TraceTest, TakesEntriesFromOtherThreads) {
    ExternalOffersDiagnostics& trace = Trace();
    const auto write = [&trace] {
        for (int entry = 0; entry < 300; ++entry) trace.Log("entry");
    };
    std::thread other(write);
    write();
    other.join();
    // Two threads with 300 entries each make 600. An entry lost in a race would lower the number
    // dropped.
    EXPECT_THAT(trace.BuildReport(), HasSubstr("(500 entries, 100 middle"));
}

TEST_F(TraceTest, CapturesOthersErrorsAndSummarisesByMarker) {
    Trace().HookEngineLog();
    // Hooked twice on purpose: the error below must still appear only once in the summary.
    Trace().HookEngineLog();
    // The summary has to survive a failing provider and give the error in place of the state.
    Trace().StateProvider = []() -> std::string { throw std::runtime_error("gone"); };
    Log::Warning("a warning");
    Log::Error("[ExternalOffers] its own error");
    // The text is cut after 300 characters, not bytes. The é is the 300th and takes two bytes, so
    // a cut by bytes would split it.
    Log::Error("{}é{}", std::string(299, 'x'), std::string(100, 'y'));
    Diagnose("small talk");
    Diagnose("POPUP SHOWN: vybs.sign_up");

    EXPECT_THAT(Trace().BuildSummary(), EndsWith("final state : state unavailable: gone\n\n0.00s  ENGINE Error: " +
                                                 std::string(299, 'x') + "é…\n0.00s  POPUP SHOWN: vybs.sign_up\n"));
}

TEST_F(TraceTest, AnExportGoesOnPastFailures) {
    const std::string path = Trace().Export();
    Frames(3);
    EXPECT_EQ(Files::Read(path), Use<Device>().Clipboard());
    EXPECT_THAT(Events("share", "share").at(0).at("text").get<std::string>(),
                HasSubstr("\n--- full trace ---\n=== External Offers diagnostic log"));

    // Enough entries to make the log too long for a mail, so that the cut can be seen.
    for (int entry = 0; entry < 100; ++entry) Diagnose("SDK error number {}", entry);
    // With sharing broken, the export turns to a mail instead.
    SetFault("share.Open", Fault::Fail());
    // Fails each write step for the log file alone, and leaves other files as they were.
    Files::InjectFaults([&path](Files::WriteStep, const Files::Path& file) { return file == path; });
    EXPECT_THAT(Trace().Export(), StartsWith("write failed: "));
    Files::InjectFaults({});
    // The clipboard holds the last entry although the file failed, while the mail is cut before
    // it.
    EXPECT_THAT(Use<Device>().Clipboard(), HasSubstr("number 99"));
    EXPECT_THAT(OpenedUrls().at(0), AllOf(StartsWith("mailto:support@sandbox.invalid?subject=External%20Offers%20log"),
                                          HasSubstr("TRUNCATED"), Not(HasSubstr("number%2099"))));
}

using OffersQaTest = OffersTest;

TEST_F(OffersQaTest, HeartbeatsEndWithTheFirstOffer) {
    Skip(31);
    EXPECT_EQ(Logged("still no offer shown — ExternalOffersManager has not started yet"), 1);
    StartOffers();
    Skip(30);
    Driver::NotifyLevelCompleted(1);
    EnterHome();
    Skip(70);
    // The count covers the whole test, so it shows that no further heartbeat came during the last
    // Skip, after the offer.
    EXPECT_EQ(Logged("still no offer shown — gates: sdkReady=True hasActiveOffers=True"), 1);
}

TEST_F(OffersQaTest, OtherBuildsRefuseTheHooks) {
    EXPECT_EQ(Driver::QaLiveRewardStatus(), "Manager not ready");
    EXPECT_EQ(Driver::QaLiveRewardIdentity(), "ADID: not ready | App ID: not ready");
    RunLocal<BuildInfo>().version = "1.2.3";
    StartOffers();
    // Set beforehand so that a refused reset can be seen: the Fluent reward must still read 1
    // after it.
    Prefs::SetInt("external_offer_granted_fluent.install", 1);

    Driver::ResetQaLocalOfferState();
    EXPECT_EQ(Driver::QaLocalOfferState(), "Vybs reward=0 | Fluent reward=1 | Almedia reward=0");
    Driver::FireQaLiveRewardCallback("vybs", "sign_up");
    EXPECT_EQ(Driver::QaLiveRewardStatus(), "Blocked: only available in version 9999.x QA builds");
    // Sending the log is not held back by the version, unlike the hooks above.
    Driver::SendExternalOffersLog();
    Frames(2);
    EXPECT_THAT(Toast(), EndsWith("external_offers_log.txt"));
}

TEST_F(OffersQaTest, AQaBuildFiresARewardAndForgetsIt) {
    namespace SourceState = Talvex::ExternalOffers::Flow::OfferSourceStateStore;
    RunLocal<BuildInfo>().version = "9999.1";
    // Contains characters that have a meaning in a URL, so the callback works only if the id is
    // escaped.
    Attributor().deviceId = "a&b c";
    StartDriver();
    Driver::FireQaLiveRewardCallback("vybs", "sign_up");
    // Straight after the start the device id has not arrived, so the call is refused. It is there
    // after the wait below.
    EXPECT_EQ(Driver::QaLiveRewardStatus(), "Identity not ready: adidPresent=False, appIdPresent=True");

    Run(2);
    Driver::FireQaLiveRewardCallback("vybs", "sign_up");
    // Refused while the first request runs, and it must not disturb it: the later status is that
    // of vybs.sign_up, and Fluent's reward stays 0.
    Driver::FireQaLiveRewardCallback("fluent", "install");
    EXPECT_EQ(Driver::QaLiveRewardStatus(), "A callback request is already running");
    Run(1);
    EXPECT_EQ(Driver::QaLiveRewardStatus(), "vybs.sign_up: HTTP 200, result=Success, body=OK");

    // The reward is granted in steps: the refresh fetches it, entering home shows it, and
    // collecting it sets the flag checked next.
    Await(TalvexExternalOffers::Instance()->RefreshAsync());
    EnterHome();
    CollectRewards();
    EXPECT_EQ(Driver::QaLocalOfferState(), "Vybs reward=1 | Fluent reward=0 | Almedia reward=0");

    constexpr std::array kSources{"vybs", "fluent", "almedia"};
    for (const char* source : kSources) {
        SourceState::SetHasSeenPopup(source, true);
        SourceState::SetLastInteractionUtc(source, DateTime::FromUnixSeconds(1'781'524'800));
    }
    Driver::ResetQaLocalOfferState();
    // The restart proves that the reset reached the stored preferences and not only the values in
    // memory.
    Kill();
    Launch();
    EXPECT_EQ(Driver::QaLocalOfferState(), "Vybs reward=0 | Fluent reward=0 | Almedia reward=0");
    for (const char* source : kSources) {
        EXPECT_FALSE(SourceState::GetHasSeenPopup(source)) << source;
        // A default DateTime stands for no interaction stored.
        EXPECT_EQ(SourceState::GetLastInteractionUtc(source), DateTime()) << source;
    }
}

}  // namespace
}  // namespace frellow
