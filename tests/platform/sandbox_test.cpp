#include "platform/sandbox/sandbox.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/files/files.h"
#include "engine/files/resources.h"
#include "platform/account_settings.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/device/device.h"
#include "platform/device/network.h"
#include "platform/device/share_sheet.h"
#include "platform/sandbox/install.h"
#include "platform/sandbox/offers/sandbox_offers.h"
#include "tests/platform/support/platform_test.h"

namespace frellow {
namespace {

using testing::HasSubstr;
using SandboxTest = PlatformTest;

const std::string kPostback = "https://sandbox.invalid/externalRewardCallback?adid=me&source=vybs&event_id=sign_up";

// Gives the text of the installation's error, or an empty string when the file was accepted.
std::string InstallError(const Files::Path& file) {
    try {
        InstallSandbox({.servicesFile = file});
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

TEST_F(SandboxTest, AnUnusableServicesFileGivesOneLineThatNamesTheCause) {
    const Files::Path file = folder.Path() / "services.json";
    // This has to come before the loop below, which creates the file.
    EXPECT_THAT(InstallError(file), HasSubstr(file.string() + ": There is no such file."));

    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"a\": {,}}", "line 2"},
        {"[]", "not a JSON object"},
        {R"({"remoteConfig": 3})", R"("remoteConfig" is not an object)"},
        {R"({"faults": {"http": "explode"}})", R"(The fault "http")"},
        {R"({"settings": {"pin": 1234}})", R"("pin" in "settings")"},
        {R"({"offers": {"activeEvents": 1}})", "must be array"},
    };
    for (const auto& [text, cause] : cases) {
        Files::Replace(file, text);
        EXPECT_THAT(InstallError(file), testing::AllOf(HasSubstr(cause), testing::Not(HasSubstr("\n"))));
    }
    // The services files among the resources have to pass the same checks.
    for (const std::string& name : Resources::List("services")) {
        EXPECT_EQ(InstallError(Resources::PathOf("services/" + name)), "");
    }
}

TEST_F(SandboxTest, TheServicesFileSetsFaultsAndSettings) {
    // The entry for one operation overrides that of its service: SignIn takes 2 seconds and
    // succeeds, while IdentityToken falls under "auth" and fails. The text takes effect at the
    // launch that follows.
    services = R"({"faults": {"auth": "fail", "auth.SignIn": 2}, "settings": {"cloud.functionsUrl": "elsewhere"}})";
    Relaunch();

    const auto signIn = Use<CloudAuth>().SignInAnonymously();
    // After 1.9 seconds the answer must still be out; the 0.2 seconds allowed below carry the run
    // past the 2 seconds of the fault.
    Run(1.9);
    EXPECT_FALSE(signIn.IsDone());
    EXPECT_TRUE(Await(signIn, 0.2));
    EXPECT_THROW(Await(Use<CloudAuth>().IdentityToken()), std::runtime_error);
    EXPECT_EQ(AccountSettings::Get("cloud.functionsUrl"), "elsewhere");
    EXPECT_THROW(AccountSettings::Get("no.such.key"), std::runtime_error);
}

TEST_F(SandboxTest, AStalledAnswerComesWhenTheFaultIsLifted) {
    SetFault("auth", Fault::Stall());
    const auto signIn = Use<CloudAuth>().SignInAnonymously();
    Run(10);
    EXPECT_FALSE(signIn.IsDone());

    // An empty fault lifts the stall, and the sign-in that was already waiting has to finish
    // within 0.1 seconds, without a second call.
    SetFault("auth", {});
    const std::string user = Await(signIn, 0.1)->id;

    Relaunch();
    EXPECT_EQ(Use<CloudAuth>().CurrentUser()->id, user);
}

TEST_F(SandboxTest, TheSiteObeysFaultsAndTimeOuts) {
    const auto send = [this] { return Await(Use<Http>().Send({.url = kPostback, .timeoutSeconds = 5})); };
    EXPECT_EQ(send().body, "OK");
    EXPECT_EQ(Await(Use<Http>().Send({"https://sandbox.invalid/nowhere"})).status, 404);

    // This request is under way when the game goes to the background for an hour, and still has to
    // succeed afterwards.
    const Task<HttpResponse> interrupted = Use<Http>().Send({kPostback});
    Away(3600);
    EXPECT_TRUE(Await(interrupted).IsSuccess());

    SetFault("offers", Fault::Fail());
    // A failing site still answers, with a 503. That differs from a failing network, where the
    // result is a connection error. A stalled site leaves the request to its own limit of 5
    // seconds.
    EXPECT_EQ(send().status, 503);
    SetFault("offers", Fault::Stall());
    EXPECT_EQ(send().error, "The request timed out.");
}

TEST_F(SandboxTest, AnOfflineDeviceReachesNothing) {
    // Shows that the ping is answered while the device is online, so that the unfinished one below
    // can be put down to the fault.
    Await(Use<Network>().Ping("192.0.2.1"));
    SetFault("network", Fault::Fail());

    const Task<> ping = Use<Network>().Ping("192.0.2.1");
    EXPECT_EQ(Await(Use<Http>().Send({kPostback})).result, HttpResult::ConnectionError);
    Run(5);

    // An unanswered ping stays open: even after 5 seconds it is neither done nor failed.
    EXPECT_FALSE(ping.IsDone());
    EXPECT_EQ(Use<Network>().GetReachability(), Reachability::NotReachable);
}

TEST_F(SandboxTest, TheStandInPageSendsTheGameToTheBackgroundAndBack) {
    Use<Device>().OpenUrl("https://sandbox.invalid/privacy");
    Frames(2);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(Application::IsFocused());
    // This page can be closed but offers nothing to complete.
    EXPECT_FALSE(CanPress("Complete"));

    Press("Close");
    Frames(2);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(Application::IsFocused());

    // A link of another scheme gets a message instead of a page, so the game is not paused. The
    // device still records it, after the first link.
    Use<Device>().OpenUrl("market://details?id=x");
    Frames(2);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(Shows("A phone would now open market://details"));
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://sandbox.invalid/privacy", "market://details?id=x"));
}

TEST_F(SandboxTest, SharingSavesThePictureAndNeverOverAnEarlierOne) {
    EXPECT_TRUE(Await(Use<ShareSheet>().Share({.picture = "first", .pictureName = "Image.png"})));
    EXPECT_TRUE(Await(Use<ShareSheet>().Share({.picture = "second", .pictureName = "Image.png"})));
    EXPECT_EQ(Files::Read(folder.Path() / "shared/Image.png"), "first");
    EXPECT_EQ(Files::Read(folder.Path() / "shared/Image-2.png"), "second");
    EXPECT_TRUE(Shows("shared/Image-2.png"));

    // Makes the write steps fail, so sharing has to report false instead of claiming success.
    Files::InjectFaults([](Files::WriteStep, const Files::Path&) { return true; });
    EXPECT_FALSE(Await(Use<ShareSheet>().Share({.text = "lost"})));
}

TEST_F(SandboxTest, TheEventLogKeepsItsNewestWholeLinesUnderTheCap) {
    constexpr int kCap = 1000;
    const Files::Path path = folder.Path() / "events.jsonl";
    for (int number = 0; number < 100; ++number) {
        // A new EventLog for each line means that the cap has to hold from what is in the file,
        // not from a count in memory. The text carries a line break and a byte that is not valid
        // UTF-8, and must still give one readable line.
        EventLog(path, kCap).Append("test", "count", {{"number", number}, {"text", "line\nbreak \xff"}});
        ASSERT_LE(std::filesystem::file_size(path), kCap);
    }
    const auto events = Events("test", "count");
    ASSERT_GT(events.size(), 4);
    // Holds only if the kept lines run without a gap up to number 99: with 12 of them left, the
    // first would be number 88. A line cut in half would already have thrown while Events parsed
    // it.
    EXPECT_EQ(events.front().at("number"), 100 - events.size());
    EXPECT_EQ(events.back().at("number"), 99);
}

TEST_F(SandboxTest, TheOffersBackendChecksItsCallersAndRemembersRewards) {
    const auto status = [this](HttpRequest request) { return Await(Use<Http>().Send(std::move(request))).status; };
    EXPECT_EQ(status({"https://sandbox.invalid/functions/GetUserData"}), 401);
    EXPECT_EQ(status({"https://sandbox.invalid/offer-assets/catalog_live.json"}), 401);
    EXPECT_EQ(status({"https://sandbox.invalid/externalRewardCallback?adid=me"}), 400);
    // The same postback arrives twice and is accepted twice, but has to leave a single reward.
    EXPECT_EQ(status({kPostback}), 200);
    EXPECT_EQ(status({kPostback}), 200);
    Kill();
    Launch();

    // Fetched after the new launch, so it shows what was stored before Kill, and the reference
    // belongs to the present run.
    RewardLedger& ledger = Use<SandboxOffers>().ledger;
    ASSERT_EQ(ledger.Unclaimed("me").size(), 1);
    const std::string id = ledger.Unclaimed("me")[0].id;
    // A claim under another player's name must leave the reward where it is.
    ledger.Claim("someone else", {id});
    EXPECT_EQ(ledger.Unclaimed("me").size(), 1);
    ledger.Claim("me", {id});
    EXPECT_TRUE(ledger.Unclaimed("me").empty());
}

}  // namespace
}  // namespace frellow
