/*
 * Drives popups, toasts and the overlay through the top canvas and checks what is shown, what can
 * be pressed and what is reported. Small popups defined here stand in for real ones, and the
 * recording host collects their reports as text. Many checks depend on elapsed time: a test shows
 * something, runs the clock to a point just before or after a change and looks again. The order of
 * calls within a test therefore matters as much as the calls themselves.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "platform/build_info.h"
#include "tests/ui/support/ui_test.h"
#include "ui/common/popup_check_internet.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/popup_update.h"

namespace frellow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupNotice final : public BasePopup {
    void Build() override { BuildPanel("notice"); }
};

class PopupHome final : public BasePopup {
    void Build() override { BuildPage("home"); }
};

using PopupsTest = UiTest;

TEST_F(PopupsTest, AShowingWithoutAnyOtherReportEndsWithClosed) {
    auto& popup = Top().Place<PopupNotice>();
    int hides = 0;
    popup.OnHide(owner, [&hides] { ++hides; });
    // An empty action has to be accepted and adds nothing to the count.
    popup.OnHide(owner, nullptr);
    // Hiding a popup that was never shown runs the hide action but reports nothing.
    popup.Hide();

    popup.Show();
    // This report already ends the showing, so the hide that follows adds no "closed".
    popup.TrackPopupInteraction(PopupAction::kClicked, "other");
    popup.Hide();

    popup.SetPopupAnalyticsOverride("sale", "offer");
    popup.Show();
    WaitForOpening();
    Press("Close");
    // The close button has already hidden and reported it. This fourth hide still runs the action,
    // which makes four hides in all, but adds no second "closed".
    popup.Hide();

    EXPECT_THAT(UiCalls().reports,
                ElementsAre("PopupNotice displayed", "other clicked", "sale displayed (offer)", "sale closed (offer)"));
    EXPECT_EQ(hides, 4);
}

TEST_F(PopupsTest, AHideActionDiesWithItsOwner) {
    auto& popup = Top().Place<PopupNotice>();
    Node& table = Node::Create("Table");
    popup.OnHide(table, [] { FAIL(); });
    // The action belongs to the table, so it must be gone by the time the popup hides.
    table.Destroy();
    popup.Hide();
}

TEST_F(PopupsTest, ItSpringsOpenEveryTimeEvenWhileGameTimeStands) {
    // With game time stopped, the spring can finish only if it runs on real time.
    Time::SetScale(0);
    auto& popup = Top().Place<PopupNotice>();
    // The second showing proves that the scale starts from 0 again: it passes 1 by 0.35 seconds
    // and rests at exactly 1 by 0.55.
    for (int showing = 0; showing < 2; ++showing) {
        popup.Show();
        EXPECT_EQ(popup.scaleContent->Scale().x, 0);
        Run(0.35);
        EXPECT_GT(popup.scaleContent->Scale().x, 1);
        Run(0.2);
        EXPECT_EQ(popup.scaleContent->Scale().x, 1);
        popup.Hide();
    }
}

TEST_F(PopupsTest, APopupThatOpensByItselfTakesNoTapUntilItIsOpenAndOneOpenedByATapTakesTheNext) {
    auto& popup = Top().Place<PopupNotice>();
    popup.Show();
    Run(0.2);
    // The popup came up unasked 0.2 seconds ago, so this tap may have been meant for what lay
    // there before, and is ignored.
    Tap(*popup.GetNode().Find("Close"));
    EXPECT_TRUE(popup.IsShown());
    WaitForOpening();
    Press("Close");
    EXPECT_FALSE(popup.IsShown());

    Button& opener = Kit::AddButton(Top().GetNode(), "Opener", Phrase::Fixed("Open"));
    opener.clicked.Connect(owner, [&popup] { popup.Show(); });
    Press("Opener");
    // The same 0.2 seconds are enough here, because the player's own tap opened the popup.
    Run(0.2);
    Press("Close");
    EXPECT_FALSE(popup.IsShown());
}

class PopupQuestion final : public BasePopup {
    void Build() override { BuildPanel("question"); }
};

// Two popups of one size, their closes at one point: an impatient finger taps there twice.
TEST_F(PopupsTest, ATapClosesOnePopupAndTheOneItUncoversOrOpensTakesTheNextOnlyOnceItCouldHaveBeenSeen) {
    auto& beneath = Top().Place<PopupNotice>();
    auto& above = Top().Place<PopupQuestion>();
    beneath.Show();
    above.Show();
    WaitForOpening();
    const Vec2 close = Screen::RectOf(*above.GetNode().Find("Close")).Center();
    // The first tap closes the upper popup. The second lands on the lower one's close after at
    // most half a second and must be ignored.
    for (const double pause : {0.15, 0.3, 0.5}) {
        SCOPED_TRACE(pause);
        above.Show();
        Run(1);
        Tap(close);
        Run(pause);
        Tap(close);
        EXPECT_FALSE(above.IsShown());
        EXPECT_TRUE(beneath.IsShown());
    }
    // After the last pause of 0.5 this makes 0.7 seconds since the lower popup was uncovered, and
    // now its close works.
    Run(0.2);
    Press("Close");
    EXPECT_FALSE(beneath.IsShown());

    // The second close moves off the point of the tap that opened it, however slowly the finger goes on.
    above.GetNode().Find("Close")->Get<Button>()->clicked.Connect(owner, [&beneath] { beneath.Show(); });
    above.Show();
    WaitForOpening();
    // The first tap closes `above` and opens `beneath`. The other three hit the same point a
    // second apart, too late for a time limit to stop them, so the close button must lie
    // elsewhere.
    for (int tap = 0; tap < 4; ++tap) {
        Tap(close);
        Run(1);
    }
    EXPECT_TRUE(beneath.IsShown());
    EXPECT_NE(Screen::RectOf(*beneath.GetNode().Find("Close")).Center(), close);
}

TEST_F(PopupsTest, ShownPopupsAreListedBottomFirstAndOutliveTheScene) {
    Node& above = Kit::CreateCanvas("Above", CanvasOrder::kNoInternet);
    auto& offline = SpawnPopup<Corvane::Common::PopupCheckInternet>(above);
    offline.Show();
    // Showing it twice must still list it once.
    offline.Show();
    Top().popupUpdate().Show();
    Top().popupLoading().Show();
    Top().Place<PopupHome>(Top().fullScreenPopupHolder).Show();
    SpawnPopup<PopupNotice>(Kit::CreateCanvas("Table", CanvasOrder::kTablePopups)).Show();
    // The order comes from the layers and not from the time of showing: the offline popup was
    // shown first and is listed last, the notice on the table the other way round.
    EXPECT_THAT(ShownPopups(),
                ElementsAre("PopupNotice", "PopupHome", "PopupUpdate", "PopupLoading", "PopupCheckInternet"));

    offline.Hide();
    EXPECT_FALSE(IsPopupShown("PopupCheckInternet"));
    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    Frames();
    // The notice went with the table's canvas, while the popups on the persistent top canvas stay.
    EXPECT_THAT(ShownPopups(), ElementsAre("PopupHome", "PopupUpdate", "PopupLoading"));
}

TEST_F(PopupsTest, ATemplateIsMadeOnFirstUseAndKept) {
    // Asking for a popup that has no template throws.
    EXPECT_THROW(Top().popupShop(), MissingObject);
    Top().AddTemplate<PopupNotice>();
    EXPECT_EQ(Top().popupHolder->Find("PopupNotice"), nullptr);
    auto& popup = Top().Popup<PopupNotice>();
    // The first request creates the popup but does not show it.
    EXPECT_THAT(ShownPopups(), IsEmpty());
    popup.Show();
    popup.Hide();
    Frames(2);
    EXPECT_EQ(&Top().Popup<PopupNotice>(), &popup);
}

TEST_F(PopupsTest, AForgottenPopupRunsItsOwnHideActionsAndIsDestroyed) {
    Top().AddTemplate<PopupNotice>(TopCanvas::Lifetime::OneShowing);
    const Ref<PopupNotice> first = Top().Popup<PopupNotice>();
    // Until it has been shown and hidden, a popup for one showing is handed out again like a kept
    // one.
    EXPECT_EQ(&Top().Popup<PopupNotice>(), first.Get());
    bool heard = false;
    first->OnHide(*first, [&heard] { heard = true; });
    first->Show();
    first->Hide();
    // Requested before another frame has run: the hide alone makes the registry let go of the
    // first popup.
    const Ref<PopupNotice> second = Top().Popup<PopupNotice>();
    EXPECT_NE(second.Get(), first.Get());

    // A late hide of the old popup must not make the registry drop its successor.
    first->Hide();
    Frames(2);
    EXPECT_TRUE(heard);
    EXPECT_FALSE(first);
    EXPECT_EQ(&Top().Popup<PopupNotice>(), second.Get());
}

TEST_F(PopupsTest, ASecondToastStartsOver) {
    Top().ShowToast("First");
    Run(0.3);
    Top().ShowToast("Second");
    // The second toast begins invisible again instead of taking over the alpha of the first.
    EXPECT_EQ(Top().toastCanvasGroup->alpha, 0);
    // Times count from the second toast: fully visible at 0.95 seconds, mostly faded at 1.25 and
    // gone at 1.55.
    Run(0.95);
    EXPECT_EQ(Toast(), "Second");
    EXPECT_EQ(Top().toastCanvasGroup->alpha, 1);
    EXPECT_EQ(Top().toastCanvasGroup->GetNode().LocalPosition().y, 100);
    Run(0.3);
    EXPECT_LT(Top().toastCanvasGroup->alpha, 0.5f);
    Run(0.3);
    EXPECT_EQ(Toast(), "");
}

TEST_F(PopupsTest, TheOverlayRunsItsActionWhenItHasArrived) {
    struct Case {
        bool active;
        bool force;
        int actionsAtOnce;
        int actionsInTheEnd;
    };
    // The cases share one overlay, so each starts where the last ended. The third fades out an
    // overlay that is already hidden and still waits before it runs its action; the fifth hides a
    // visible one by force and drops the action.
    for (const Case& each : {Case{true, false, 0, 1}, Case{false, false, 0, 1}, Case{false, false, 0, 1},
                             Case{true, true, 1, 1}, Case{false, true, 0, 0}}) {
        int actions = 0;
        Top().ActiveOverlay(each.active, each.force, [&actions] { ++actions; });
        // A fade is still under way at 0.25 seconds and over at 0.35, so the two checks lie on
        // either side of its end.
        Run(0.25);
        EXPECT_EQ(actions, each.actionsAtOnce);
        Run(0.1);
        EXPECT_EQ(actions, each.actionsInTheEnd);
        EXPECT_EQ(Top().overlay->GetNode().IsActive(), each.active);
        EXPECT_EQ(Top().overlay->alpha, each.active ? 1 : 0);
    }
}

TEST_F(PopupsTest, AForcedOverlayOutlastsAnEarlierFadeOutAndHidesByItself) {
    Top().popupUpdate().Show();
    Top().ActiveOverlay(true, true);
    Top().ActiveOverlay(false);
    // Forced on while the fade-out is running: if that fade went on, the overlay would be gone
    // long before its 2 seconds are up.
    Top().ActiveOverlay(true, true, {}, 2);
    Run(1.9);
    EXPECT_FALSE(CanPress("Close"));
    Run(0.2);
    EXPECT_TRUE(CanPress("Close"));
    // `blockTouch` stops presses by itself, with the overlay already gone.
    Top().blockTouch->SetActive(true);
    EXPECT_FALSE(CanPress("Close"));
}

TEST_F(PopupsTest, AForcedUpdateLeadsOnlyToTheStore) {
    Top().popupUpdate().Show(true);
    WaitForOpening();
    EXPECT_FALSE(CanPress("Close") || CanPress("MaybeLater"));
    Press("GoToStore");
    // Going to the store also closes the popup, even when the update is forced.
    EXPECT_THAT(OpenedUrls(), ElementsAre("market://details?id=" + RunLocal<BuildInfo>().packageId));
    EXPECT_THAT(ShownPopups(), IsEmpty());

    // The same popup shown unforced gets its ways out back, so the forced state must not stick.
    Top().popupUpdate().Show(false);
    WaitForOpening();
    EXPECT_TRUE(CanPress("Close"));
    Press("MaybeLater");
    EXPECT_THAT(ShownPopups(), IsEmpty());
}

}  // namespace
}  // namespace frellow
