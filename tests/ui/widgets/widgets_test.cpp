/*
 * Exercises the small interface components one at a time: counters, countdowns, fades, switches,
 * tabs, pulses, layout helpers and the sharing of drags between a list and its pages. Every test
 * builds its nodes under one canvas, runs the clock or feeds in input, and compares the resulting
 * text, scale, size or scroll. Several tests stop the time scale to tell components that follow
 * game time from those that do not. Callbacks that must not run contain `FAIL()`.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/core/date_time_helper.h"
#include "tests/ui/support/ui_test.h"
#include "ui/common/button_pulse.h"
#include "ui/common/rotate_self.h"
#include "ui/kit/kit.h"
#include "ui/widgets/anim_value_text.h"
#include "ui/widgets/attention.h"
#include "ui/widgets/block_game_ui.h"
#include "ui/widgets/button_effects.h"
#include "ui/widgets/cd_time_view.h"
#include "ui/widgets/drag_event_distributer.h"
#include "ui/widgets/layout_helpers.h"
#include "ui/widgets/tab_selector.h"

namespace frellow {
namespace {

using testing::ElementsAre;

class WidgetsTest : public UiTest {
protected:
    void Assemble() override {
        UiTest::Assemble();
        root = Kit::CreateCanvas("Screen", CanvasOrder::kHud);
    }

    template <class T>
    T& AddOnLabel() {
        // Each call makes a fresh label, so cases in a loop do not write over each other, and
        // `label` refers to the newest.
        label = root->Spawn<Label>("Label", "old");
        return label->GetNode().Add<T>();
    }

    static DateTime In(double seconds) { return DateTimeHelper::Instance()->GetTimeNow().AddSeconds(seconds); }

    struct PagedList {
        Pager& pager;
        ScrollView& list;
        DragEventDistributer& distributor;
    };

    /// Two pages, the first of which holds a long list, and a distributor that shares their drags out.
    PagedList AddPagedList() {
        auto& pager = root->AddChild("Pager").Stretch().Add<Pager>();
        auto& list = pager.AddPage("First").Add<ScrollView>();
        // Far taller than a screen, so the list has room to scroll.
        list.Content().SetSizeDelta({0, 9000});
        pager.AddPage("Second");
        auto& distributor = root->Add<DragEventDistributer>();
        distributor.horizontalScrollRect = pager.View();
        distributor.horizontalScrollSnap = pager;
        distributor.RegisterVerticalScrollRect(list);
        // The list receives the finger first, so it needs this component to hand its drags to the
        // distributor on the root.
        list.GetNode().Add<PassDrag>().dragEventDistributer = distributor;
        Frames();
        return {pager, list, distributor};
    }

    Ref<Node> root;
    Ref<Label> label;
};

TEST_F(WidgetsTest, ANewCountReplacesTheRunningOne) {
    auto& counter = AddOnLabel<AnimValueText>();
    // Replaced after 0.2 seconds, this count must never reach its end.
    counter.RunNumberEffect(0, 9, 1, [] { FAIL(); });
    Run(0.2);
    bool done = false;
    counter.RunNumberEffect(0, 1236, 2000, 0.5f, [&done] { done = true; });
    Run(0.25);
    // Halfway through its time the count has covered three quarters of its way, 1236 * 0.75 = 927,
    // so it slows towards the end. The 2000 is written as the goal after the stroke.
    EXPECT_EQ(label->Text(), "927/2K");
    Run(1);
    // Thousands are cut and not rounded: 1236 gives 1.23K, not 1.24K.
    EXPECT_EQ(label->Text(), "1.23K/2K");
    EXPECT_TRUE(done);
}

TEST_F(WidgetsTest, TheCountdownWritesEachSpanItsOwnWay) {
    struct Case {
        double seconds;
        bool numberOnly;
        bool notShowHour;
        std::string text;
        bool alerts;
    };
    constexpr double kDay = 86400;
    // 3720 seconds are 1 hour and 2 minutes, and 3723 add 3 seconds. From a day upwards seconds
    // are dropped and the letters stay even with `NumberOnly`. `notShowHour` takes effect only
    // below an hour: 3723 keeps its "01", while 123 shrinks to "02:03". Two days already alert,
    // four do not, and a time in the past shows zeros without an alert.
    for (const Case& each :
         {Case{4 * kDay + 3720, true, false, "4d 01h 02m", false}, Case{2 * kDay, false, false, "2d 00h 00m", true},
          Case{3723, false, false, "01h 02m 03s", true}, Case{3723, true, true, "01:02:03", true},
          Case{123, true, false, "00:02:03", true}, Case{123, true, true, "02:03", true},
          Case{-5, false, false, "00:00:00", false}}) {
        auto& view = AddOnLabel<CDTimeView>();
        view.NumberOnly = each.numberOnly;
        view.notShowHour = each.notShowHour;
        view.Load(In(each.seconds), {});
        view.Play();
        EXPECT_EQ(label->Text(), each.text);
        Run(0.25);
        EXPECT_EQ(label->color != kWhite, each.alerts) << each.text;
    }
}

TEST_F(WidgetsTest, TheCountdownRunsOnlyWhenShownAndExpiresOnce) {
    auto& view = AddOnLabel<CDTimeView>();
    int expiries = 0;
    view.Load(In(3.5), [&expiries] { ++expiries; });
    root->SetActive(false);
    // Under an inactive parent `Play` does nothing, not even write the first text.
    view.Play();
    EXPECT_EQ(label->Text(), "old");

    root->SetActive(true);
    view.Play();
    // A second `Play` must not start a second countdown, which would expire twice.
    view.Play();
    // 2.9 of the 3.5 seconds have passed here; the next run goes well beyond the end.
    Run(2.9);
    EXPECT_EQ(expiries, 0);
    Run(3);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(label->Text(), "00:00:00");
}

TEST_F(WidgetsTest, ASecondFadeGoesOnFromTheFirstOnGameTime) {
    auto& fader = root->Add<CanvasGroupFader>();
    fader.FadeOut(1, [] { FAIL(); });
    Run(0.5);
    // The first fade has brought alpha to 0.5. This one takes a full second from there, so half a
    // second later alpha is 0.25, and the first fade's callback never runs.
    fader.FadeOut(1);
    Run(0.5);
    Time::SetScale(0);
    // Game time stands still, so a whole second more must leave alpha at 0.25.
    Run(1);
    EXPECT_NEAR(fader.canvasGroup->alpha, 0.25, 0.02);
}

TEST_F(WidgetsTest, SwitchesFlipOnATapAndTellOfEverySetting) {
    Node& row = Kit::AddRow(*root, "Row");
    SliderButton& slider = Kit::AddSwitch(row, "Slider");
    MyToggle& toggle = Kit::AddToggleSwitch(row, "Toggle");
    std::vector<std::string> calls;
    slider.onStateSwitch.Connect(owner, [&calls] { calls.push_back("slider"); });
    toggle.OnStateChange.Connect(owner, [&calls](bool on) { calls.push_back(on ? "on" : "off"); });
    Frames();

    slider.SetState(SliderButton::SLIDER_STATE::ON);
    Press("Slider");
    Press("Toggle");
    // The toggle is already on after the press, yet setting the same value again is reported too,
    // hence the second "on".
    toggle.SetValue(true);
    EXPECT_THAT(calls, ElementsAre("slider", "slider", "on", "on"));
    // Set to on and then tapped, the slider ends up off.
    EXPECT_TRUE(slider.offState->IsActive() && !slider.onState->IsActive());
    EXPECT_TRUE(toggle.onState->IsActive() && !toggle.offState->IsActive());
}

TEST_F(WidgetsTest, OnlyTheSelectedTabIsLarge) {
    Node& row = Kit::AddRow(*root, "Tabs");
    auto& holder = row.Add<TabSelectorHolder>();
    auto& tall = Kit::MakeButton(Kit::AddSpace(row, "Tall", {150, 10})).GetNode().Add<TabSelector>();
    TabSelector& wide = Kit::MakeButton(Kit::AddSpace(row, "Wide", {150, 10})).GetNode().Add<TabSelectorHorizontal>();
    holder.tabSelectors = {tall, wide};
    holder.SelectTab(0);
    Run(0.4);
    // Selection takes `tall` from 150 by 100 to 210 by 200, while `wide` goes from 100 by 100 to
    // 200 by 100 and so grows in width alone.
    EXPECT_EQ(tall.GetNode().Size(), Vec2(210, 200));
    EXPECT_EQ(wide.GetNode().Size(), Vec2(100, 100));

    int deselections = 0;
    tall.onDeSelect.Connect(owner, [&deselections] { ++deselections; });
    Press("Wide");
    Run(0.4);
    // Pressing the selected tab again still tells the other one that it is deselected, which makes
    // the count 2.
    Press("Wide");
    EXPECT_EQ(tall.GetNode().Size(), Vec2(150, 100));
    EXPECT_EQ(wide.GetNode().Size(), Vec2(200, 100));
    EXPECT_EQ(holder.SelectedTabIndex(), 1);
    EXPECT_EQ(deselections, 2);
}

TEST_F(WidgetsTest, TheStudiosPulseStartsLateAndIsNotRestarted) {
    auto& pulse = root->Spawn<Corvane::Common::ButtonPulse>("Button");
    Run(1.4);
    // The pulse waits for more than 1.4 seconds before it starts by itself, and is running by 1.7.
    EXPECT_FALSE(pulse.IsPlaying());
    Run(0.3);
    // Called in mid-pulse. A restart would put the scale back to 1 and fail the next check.
    pulse.Play();
    EXPECT_LT(pulse.GetNode().Scale().x, 0.99f);
    pulse.Stop();
    Run(0.2);
    EXPECT_EQ(pulse.GetNode().Scale().x, 1);

    pulse.loop = 4;
    pulse.Play();
    Run(1.7);
    EXPECT_EQ(pulse.GetNode().Scale().x, 1);
}

TEST_F(WidgetsTest, ComponentsThatNeedNoCallerKeepTheirBeat) {
    auto& spinner = root->Spawn<Corvane::Common::RotateSelf>("Spinner");
    // A zero direction must not stop the spinner.
    spinner.direction = {};
    auto& blinker = root->Spawn<BlinkObject>("Blinker");
    // The blinker switches off the very node it sits on, so its beat has to go on while that node
    // is inactive.
    blinker.target = blinker.GetNode();
    auto& swelling = root->Spawn<ScaleHelper>("Swelling");
    // With these delays 1.2 seconds falls into the pause at `scaleTo`, and 2.2 into the pause back
    // at `scaleFrom`.
    swelling.startDelay = 0.4f;
    swelling.delayWhenReach = 0.5f;
    const Node& throbbing = root->Spawn<ButtonPulse>("Throbbing").GetNode();
    // The offset given here has to be pulled back to zero.
    Node& pinned = root->Spawn<FixedLocalPosition>("Pinned").GetNode().SetOffset({5, 5});

    Run(1.2);
    EXPECT_NEAR(spinner.GetNode().Angle(), 300, 0.1);
    EXPECT_FALSE(blinker.GetNode().IsActive());
    EXPECT_EQ(swelling.GetNode().Scale(), swelling.scaleTo);
    EXPECT_NEAR(throbbing.Scale().x, 0.9, 0.005);
    EXPECT_EQ(pinned.Offset(), Vec2(0, 0));
    Run(1);
    EXPECT_TRUE(blinker.GetNode().IsActive());
    EXPECT_EQ(swelling.GetNode().Scale(), swelling.scaleFrom);
}

TEST_F(WidgetsTest, AnEvenRowOfCardsLiesLeftOfCentre) {
    auto& row = root->Spawn<AutoPositionCard>("Row");
    for (int card = 0; card < 4; ++card) row.GetNode().AddChild("Card");
    row.AutoPositionChild();
    std::vector<float> places;
    for (const Node* card : row.GetNode().Children()) places.push_back(card->LocalPosition().x);
    // The cards lie 50 apart, starting half their number to the left: 4 / 2 * 50 = 100. An exactly
    // centred row would start at -75.
    EXPECT_THAT(places, ElementsAre(-100, -50, 0, 50));
}

TEST_F(WidgetsTest, AReloadedLayoutComesBackOnByItself) {
    Node& row = Kit::AddRow(*root, "Row");
    Kit::AddSpace(row, "Box", {70, 70});
    row.Add<SelfReloadUINew>();
    // The layout comes back between 0.4 and 0.6 seconds although game time stands, so the wait
    // does not follow the time scale.
    Time::SetScale(0);
    Run(0.4);
    EXPECT_EQ(row.Size().x, 0);
    Run(0.2);
    EXPECT_EQ(row.Size().x, 70);
}

TEST_F(WidgetsTest, TheTableIsHeldEveryFrameAndOnlyWhatWasHeldIsReleased) {
    Node& blocker = root->Spawn<BlockGameUI>("Blocker").GetNode();
    Frames();
    // Undone behind the blocker's back, the block has to return with the next frames.
    UiCalls().tableBlocked = false;
    // Somebody else's pause: the blocker did not set it, so it must survive the blocker's end.
    UiCalls().tablePaused = true;
    Frames();
    EXPECT_TRUE(UiCalls().tableBlocked);
    // The release comes with the deactivation itself, without another frame.
    blocker.SetActive(false);
    EXPECT_FALSE(UiCalls().tableBlocked);
    EXPECT_TRUE(UiCalls().tablePaused);
}

TEST_F(WidgetsTest, ADragMovesEitherThePagesOrTheList) {
    const auto [pager, list, distributor] = AddPagedList();

    // The thresholds count from where the drag began.
    using State = DragEventDistributer::ScrollState;
    struct Case {
        Vec2 first;
        State state;
        int page;
    };
    // The cases differ by 20 units sideways, and that alone decides between list and pages. Only
    // the list is reset between them, so the case that turns the page has to come last.
    for (const Case& each : {Case{{-70, 110}, State::Vertical, 0}, Case{{-90, 110}, State::Horizontal, 1}}) {
        list.SetScroll(0);
        Input::PushDown(Canvas::View().Point(Vec2(0, 0)));
        for (const Vec2 point : {Vec2(-30, 30), each.first, Vec2(-400, 400)}) {
            // Frames run between the moves, so that the points are not taken in together.
            Frames();
            // Checked before this point is sent: the first short move must leave the direction
            // open.
            if (point == each.first) {
                EXPECT_EQ(distributor.State(), State::AllDirection);
            }
            Input::PushMove(Canvas::View().Point(point));
        }
        // The finger rests before it lifts.
        Run(0.5);
        EXPECT_EQ(distributor.State(), each.state);
        Input::PushUp(Input::PointerPosition());
        Run(1);
        EXPECT_EQ(list.Scroll() > 300, each.state == State::Vertical);
        // A page is 1080 wide, so the second one lies at scroll 1080.
        EXPECT_NEAR(pager.View().Scroll(), 1080 * each.page, 0.5);
        // Whichever parts the drag switched off must be on again after the release.
        EXPECT_TRUE(list.IsEnabled() && pager.IsEnabled() && pager.View().IsEnabled());
    }
}

TEST_F(WidgetsTest, APagerThatMissedTheStartOfADragStillSnapsToAPage) {
    const auto [pager, list, distributor] = AddPagedList();
    pager.SetEnabled(false);
    Input::PushDown(Canvas::View().Point(Vec2(0, 0)));
    for (const float x : {-30.0f, -120.0f, -330.0f, -600.0f}) {
        Frames();
        Input::PushMove(Canvas::View().Point(Vec2(x, 0)));
        // The pager comes back at -120, in the middle of the drag, and so never sees it begin.
        if (x < -100) pager.SetEnabled(true);
    }
    Frames();
    Input::PushUp(Input::PointerPosition());
    Run(1);
    EXPECT_EQ(distributor.State(), DragEventDistributer::ScrollState::AllDirection);
    // Released at -600, beyond half of the 1080, it must settle on the second page and not stay
    // between the two.
    EXPECT_NEAR(pager.View().Scroll(), 1080, 0.5);
}

}  // namespace
}  // namespace frellow
