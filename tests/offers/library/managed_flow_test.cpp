/*
 * Plays the managed flow, in which the remote configuration decides which popup opens and when,
 * against the sandbox partners. The tests make attempts, press buttons and let time pass, then
 * compare the popups, the widgets and the ordered list of events heard. The configuration and the
 * parameters have to be set before Start, which reads them.
 */
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "offers/library/ui/offer_popup.h"
#include "offers/library/ui/offer_widget_root.h"
#include "platform/sandbox/offers/sandbox_offers.h"
#include "tests/offers/library/support/offers_library_test.h"

namespace frellow::Talvex::ExternalOffers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UI::OfferPopupState;

constexpr double kDaySeconds = 86'400;

// Sums up attempts as source names, so that a test can compare the order of turns in one line.
class ManagedFlowTest : public OffersLibraryTest {
protected:
    /// The source of the popup that an attempt opens, which is closed again; empty when it opens none.
    static std::string Attempt(const Flow::ConditionData& data = {}, const Flow::ConditionFilter& filter = {}) {
        if (!Offers().TryShowOfferPopup(data, filter)) return {};
        UI::OfferPopup& popup = *Scenes::Find<UI::OfferPopup>();
        popup.Close(true);
        // The source is read after closing, so a closed popup has to stay alive at least until
        // this call returns.
        return popup.Source();
    }

    // An attempt that opens nothing leaves an empty entry: two shows and a miss give "vybs,vybs,".
    static std::string Attempts(int count) {
        std::vector<std::string> sources(count);
        for (std::string& source : sources) source = Attempt();
        return Strings::Join(sources, ",");
    }

    // Preloading hands back a popup that already exists, so this also reads the state of one that
    // a widget has opened.
    UI::OfferPopup& Vybs() { return *Await(Offers().PreloadOfferPopupAsync("vybs", "sign_up", popupsRoot)); }
};

TEST_F(ManagedFlowTest, AnOfferIsFollowedCompletedAndPaidOnce) {
    Start();
    ASSERT_TRUE(ShowAtLevel(1));
    Run(0.5);
    EXPECT_TRUE(Shows("1000"));

    Press("OfferCta");
    Frames(2);
    Press("Complete");
    Press("Close");
    Run(0.5);
    Await(Offers().RefreshAsync());
    ASSERT_EQ(grants.size(), 1);
    EXPECT_EQ(grants[0].Items[0], (OfferRewardEntry{"gold", 1000}));

    // Without the confirmation the next refresh would report the reward again; with it, the last
    // "Fetched" has no "Rewards" before it.
    Offers().ConfirmRewardGranted(grants[0]);
    Run(0.5);
    Await(Offers().RefreshAsync());
    Press("VybsWidget");

    EXPECT_THAT(heard,
                ElementsAre("Fetched", "Initialized", "Opened vybs.sign_up", "Cta vybs.sign_up", "Closed vybs.sign_up",
                            "Rewards", "Fetched", "Fetched", "Widget vybs.sign_up", "Opened vybs.sign_up"));
}

TEST_F(ManagedFlowTest, ConditionsGateAnAttemptUnlessFilteredOut) {
    Configure("external_offers_config", R"({"time_between_offers_seconds": 60})");
    Start();

    EXPECT_EQ(Attempt({{"level", 4}}), "");
    EXPECT_EQ(Attempt({{"level", 6}}), "vybs");
    Away(59);
    EXPECT_EQ(Attempt(), "");
    // 59 + 2 = 61 seconds is past the gap of 60. An attempt that names no level is not held back
    // by the level rule.
    Away(2);
    EXPECT_EQ(Attempt(), "fluent");
    // The filter names the conditions that are still checked. Only the level counts here, so the
    // popup opens although no time has passed since the last one.
    EXPECT_EQ(Attempt({{"level", 1}}, {{"level"}}), "almedia");
}

TEST_F(ManagedFlowTest, ASourceAtItsCapStillOpensFromItsWidget) {
    Configure("external_offers_config", R"({"offers_pattern": ["vybs"]})");
    Start();
    EXPECT_THAT(Widgets(), IsEmpty());
    // The cap is two shows, so the third attempt finds nothing. The widget appears only once the
    // popup has been shown, and pressing it is not an attempt.
    EXPECT_EQ(Attempts(3), "vybs,vybs,");
    Run(1);

    Press("VybsWidget");
    EXPECT_EQ(Vybs().State(), OfferPopupState::Opening);
}

TEST_F(ManagedFlowTest, PopupsThatAreStillDownloadingKeepTheirTurn) {
    SetFault("offers.Assets", Fault::Stall());
    Start();
    EXPECT_EQ(Attempt(), "");

    SetFault("offers.Assets", {});
    Run(1);
    // The failed attempt did not use up the turn, or "fluent" would come now.
    EXPECT_EQ(Attempt(), "vybs");
}

TEST_F(ManagedFlowTest, ASourceThatIsIgnoredForItsDaysGoesQuiet) {
    Start();
    EXPECT_EQ(Attempts(2), "vybs,fluent");
    // Nobody touches "vybs" for 20 + 10 = 30 days, which is past its limit, while "fluent" is used
    // again after 20 and has been idle for only 10.
    Away(20 * kDaySeconds);
    Run(1);
    Press("FluentWidget");
    Run(0.5);
    Press("OfferCta");
    Away(10 * kDaySeconds);

    Relaunch();
    Start();

    EXPECT_THAT(Widgets(), ElementsAre("fluent.install"));
    EXPECT_EQ(Attempts(2), "fluent,fluent");
}

TEST_F(ManagedFlowTest, WidgetsFollowTheirRootAndTheActiveEvents) {
    Configure("vybs_offer_config", R"({"rewards": {"next": [{"type": "gem", "amount": 1}]}})");
    params.PopupAddressOverrides = {{"vybs.next", "generic"}};
    params.WidgetAddressOverrides = {{"vybs.next", "generic.widget"}};
    Start();
    Attempt();
    // The root goes while the widget is still loading, so the late arrival must find no place to
    // appear.
    Offers().ClearWidgetsRoot(widgetsRoot);
    Run(1);
    EXPECT_THAT(Widgets(), IsEmpty()) << "a widget that arrives after its root was cleared";

    auto& root = widgetsRoot->Add<UI::OfferWidgetRoot>();
    Run(1);
    // Clearing a node that is not the current widget root changes nothing.
    Offers().ClearWidgetsRoot(popupsRoot);
    EXPECT_THAT(Widgets(), ElementsAre("vybs.sign_up"));

    Use<SandboxOffers>().activeEvents = {"vybs.next"};
    Await(Offers().RefreshAsync());
    Run(1);
    EXPECT_THAT(Widgets(), ElementsAre("vybs.next"));

    root.Destroy();
    Frames();
    EXPECT_THAT(Widgets(), IsEmpty());
}

TEST_F(ManagedFlowTest, APopupRunsOnRealTimeAndTurnsRoundMidway) {
    Start();
    heard.clear();
    Time::SetScale(0);
    UI::OfferPopup& popup = Vybs();
    // A reference, so that every check below reads the current value of the fade.
    const float& alpha = popup.GetNode().Get<FadeGroup>()->alpha;

    popup.Open();
    popup.Open();
    Run(0.1);
    EXPECT_NEAR(alpha, 0.5, 0.1);
    popup.Close();
    popup.Close();
    Run(0.1);
    // Closing starts from the alpha reached, about 0.5, and is halfway down after 0.1 seconds. A
    // fade that started again from 1 would be at about 0.5.
    EXPECT_NEAR(alpha, 0.25, 0.1);
    Run(0.2);
    EXPECT_FALSE(popup.GetNode().IsActive());
    EXPECT_THAT(heard, ElementsAre("Opened vybs.sign_up", "Closed vybs.sign_up"));

    popup.Open();
    // The close button comes about a second after opening: not yet at 0.9 seconds, but at 1.1.
    Run(0.9);
    EXPECT_FALSE(CanPress("Close"));
    Run(0.2);
    EXPECT_TRUE(CanPress("Close"));

    popup.Close();
    // Hiding the parent in mid-fade has to finish the closing at once, as no frame runs before the
    // checks.
    popupsRoot->SetActive(false);
    EXPECT_EQ(popup.State(), OfferPopupState::Closed);
    EXPECT_EQ(alpha, 0);
}

TEST_F(ManagedFlowTest, RewardRowsAreRebuiltOnEveryShow) {
    Configure(
        "vybs_offer_config",
        R"({"rewards": {"sign_up": [{"type": "gem", "amount": 77}, {"type": "odd", "amount": 88}, {"type": "gold"}]}})");
    Start();
    for (int show = 0; show < 2; ++show) Offers().NotifyWidgetClicked("vybs", "sign_up");
    Run(0.5);

    // Three entries give two rows, and the second show replaces them instead of adding two more.
    EXPECT_EQ(Scenes::FindAll<UI::OfferRewardItem>().size(), 2);
    EXPECT_TRUE(Shows("77"));
    EXPECT_FALSE(Shows("88") || Shows("0"));
}

TEST_F(ManagedFlowTest, EveryTemplateFitsItsTextsAndHasRoomForAFinger) {
    Start();
    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(ShowAtLevel(level));
        // Long enough for the delayed close button, so that it is measured too.
        Run(1.5);
        for (const Label* label : Scenes::FindAll<Label>()) EXPECT_TRUE(label->Fits()) << label->Text();
        for (const Button* button : Scenes::FindAll<Button>()) {
            const Rect rect = Screen::RectOf(button->GetNode());
            EXPECT_GE(std::min(rect.Size().x, rect.Size().y) / Canvas::PixelsPerUnit(), 120);
            // The part inside the screen equals the whole, so no button sticks out.
            EXPECT_EQ(rect.Intersection({{}, Screen::Size()}), rect);
        }
        Dismiss();
    }
    EXPECT_EQ(Widgets().size(), 3);
}

}  // namespace

}  // namespace frellow::Talvex::ExternalOffers
