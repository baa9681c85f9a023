/*
 * Brings up the notices on a lost connection, on a newer version and with free text, and checks
 * when they show and which buttons can be pressed. Faults on the network and remote values act as
 * the cause; time is then run forward, because the checker works at intervals and popups need a
 * while to open.
 */
#include <gmock/gmock.h>

#include "platform/build_info.h"
#include "services/notices/game_version_update_controller.h"
#include "services/notices/internet_checker.h"
#include "services/notices/more_game_button.h"
#include "services/notices/popup_ad_notify.h"
#include "tests/services/support/services_test.h"
#include "ui/kit/buttons.h"

namespace frellow {
namespace {

using NoticesTest = ServicesTest;

TEST_F(NoticesTest, TheNoInternetNoticeFollowsTheConnectionAndGoesWithTheChecker) {
    Config().checkInternet = true;
    Kit::AddButton(Top().GetNode(), "MoreGames", {}).GetNode().Add<MoreGameButton>();
    std::vector<bool> changes;
    // Records changes only, so a state that merely lasts adds no entry.
    InternetChecker::Instance()->InternetAvailabilityChanged.Connect(owner, [&](bool is) { changes.push_back(is); });

    SetFault("network", Fault::Fail());
    Run(10);
    EXPECT_TRUE(IsPopupShown("PopupCheckInternet"));
    EXPECT_FALSE(CanPress("MoreGames"));

    SetFault("network", {});
    // An answer after 2.9 seconds counts as connected and one after 3.2 as lost, so the limit lies
    // between them.
    SetFault("network.Ping", Fault::Late(2.9));
    Run(15);
    EXPECT_FALSE(IsPopupShown("PopupCheckInternet"));

    SetFault("network.Ping", Fault::Late(3.2));
    Run(15);
    EXPECT_TRUE(IsPopupShown("PopupCheckInternet"));

    // With the ads removed the notice goes although the connection is still bad: no return is
    // recorded, yet the button beneath can be pressed again.
    ServicesCalls().areAdsRemoved = true;
    Run(6);
    EXPECT_THAT(changes, testing::ElementsAre(false, true, false));
    Press("MoreGames");
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://sandbox.invalid/more-games"));
}

TEST_F(NoticesTest, ALostConnectionShowsNothingUnlessTheConfigurationAsks) {
    SetFault("network", Fault::Fail());
    Run(1);
    EXPECT_FALSE(InternetChecker::InternetAvailable());
    EXPECT_FALSE(IsPopupShown("PopupCheckInternet"));
}

TEST_F(NoticesTest, TheServicesFileCanAskForTheNoInternetNotice) {
    // The setting comes as the text true, not as a JSON bool.
    services = R"({"settings": {"network.checkInternet": "true"}, "faults": {"network": "fail"}})";
    Relaunch();
    Run(5);
    EXPECT_TRUE(IsPopupShown("PopupCheckInternet"));
}

TEST_F(NoticesTest, TimeInTheBackgroundIsNoLostConnection) {
    Frames();
    // A minute away is far beyond the limit for an answer and must not be taken for a late one.
    Away(60);
    EXPECT_FALSE(RunUntil([] { return !InternetChecker::InternetAvailable(); }, 5));
}

TEST_F(NoticesTest, ANewerVersionIsOfferedOrForced) {
    const struct {
        const char* remote;
        bool isShown, canClose;
    } cases[] = {{R"({"latestVersion": "1.4.10"})", true, true},
                 {R"({"latestVersion": "1.4.9.0", "forceUpdate": true})", true, false},
                 {R"({"latestVersion": "1.4.9", "forceUpdate": true})", false, false},
                 {R"({"latestVersion": "1.4"})", false, false},
                 {R"({"latestVersion": "1.5.x"})", false, false},
                 {R"({"latestVersion": "2"})", false, false},
                 {"{", false, false},
                 {"", false, false}};
    for (const auto& [remote, isShown, canClose] : cases) {
        // Each case gets a launch of its own, so a popup left from the case before cannot decide
        // this one.
        Relaunch();
        RunLocal<BuildInfo>().version = "1.4.9";
        GameVersionUpdateController::Instance()->Initialize();
        ApplyRemote({{"game_version_update_android", remote}});
        WaitForOpening();
        EXPECT_EQ(IsPopupShown("PopupUpdate"), isShown) << remote;
        EXPECT_EQ(CanPress("Close"), canClose) << remote;
    }
    EXPECT_EQ(Logged("The version check failed"), 3);
}

TEST_F(NoticesTest, ANoticeHasItsCloseButtonOnlyWhenAsked) {
    // Nothing here closes the notice between the rounds, so the second Show has to bring a button
    // that the first left out.
    for (const bool hasButton : {false, true}) {
        Top().popupAdNotify().Show("Too little gold", hasButton);
        WaitForOpening();
        EXPECT_TRUE(Shows("Too little gold"));
        EXPECT_EQ(CanPress("Close"), hasButton);
    }
}

}  // namespace
}  // namespace frellow
