/*
 * Moves scroll views, a recycling list and a pager by finger and wheel, then lets time run and
 * checks where they come to rest. Since the speed at release decides whether a view coasts, Hold
 * waits before the finger lifts, while Drag lifts it in motion. Positions after a spring or snap
 * are compared with a tolerance where the motion need not end on the exact value.
 */
#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/pager.h"
#include "engine/ui/recycling_list.h"
#include "tests/engine/support/canvas_test.h"

namespace frellow {
namespace {

class ScrollingTest : public CanvasTest {
protected:
    ScrollView& AddList() {
        auto& view = root->AddChild("List").SetSize({600, 1000}).Add<ScrollView>();
        // Content of 5000 in a view of 1000 gives a scroll range from 0 to 4000.
        view.Content().SetSizeDelta({0, 5000});
        return view;
    }

    /// Drags and keeps the finger still on the screen.
    void Hold(Vec2 from, Vec2 to) {
        Input::PushDown(from);
        Frames();
        Input::PushMove(to);
        // Half a second without a move takes the speed out of the drag before the release.
        Run(0.5);
    }
};

TEST_F(ScrollingTest, AFlingCoastsUntilItIsTouchedAndAHeldDragDoesNot) {
    ScrollView& view = AddList();
    Hold(At(0, 0), At(0, 200));
    Input::PushUp(At(0, 200));
    Run(1);
    EXPECT_FLOAT_EQ(view.Scroll(), 200);

    Drag(At(0, 0), At(0, 300));
    Run(0.2);
    // The finger accounts for 200 + 300 = 500, and the rest is coasting.
    EXPECT_GT(view.Scroll(), 650);
    Tap(At(0, 0));
    const float stopped = view.Scroll();
    Run(1);
    EXPECT_EQ(view.Scroll(), stopped);
}

TEST_F(ScrollingTest, TheEndsGiveAndSpringBack) {
    ScrollView& view = AddList();
    Hold(At(0, 200), At(0, -200));
    // The finger pulls 400 past the start, but the view gives way by less.
    EXPECT_THAT(view.Scroll(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Input::PushUp(At(0, -200));
    Run(1);
    EXPECT_EQ(view.Scroll(), 0);

    view.SetScroll(3500);
    Drag(At(0, 0), At(0, 400), 3);
    Run(2);
    EXPECT_NEAR(view.Scroll(), 4000, 0.5);

    // The content is now shorter than the view, which leaves 0 as the one resting place.
    view.Content().SetSizeDelta({0, 300});
    Run(1);
    EXPECT_NEAR(view.Scroll(), 0, 0.5);
}

TEST_F(ScrollingTest, TheWheelScrollsTheListUnderThePointer) {
    const ScrollView& view = AddList();
    const auto turn = [this](Vec2 point, float notches) {
        Input::PushMove(point);
        Frames();
        Input::PushWheel(notches);
        Frames();
    };
    // The list ends at 300 to the right, so the pointer is beside it and the wheel must do
    // nothing.
    turn(At(500, 0), -2);
    EXPECT_EQ(view.Scroll(), 0);
    turn(At(0, 0), -2);
    EXPECT_GT(view.Scroll(), 0);
    turn(At(0, 0), 50);
    EXPECT_EQ(view.Scroll(), 0);
}

TEST_F(ScrollingTest, AVeryLongListKeepsAFewCellsAndComesToRest) {
    int made = 0;
    const auto make = [&made](Node& parent) -> Node& {
        ++made;
        return parent.AddChild("");
    };
    const auto bind = [](Node& cell, int index) { cell.SetName(std::to_string(index)); };
    auto& list = root->AddChild("Map").Stretch().Add<RecyclingList>(1007.0f, make, bind);
    list.Reload(1250);
    list.JumpTo(600, 0.5f, 0.5f);
    EXPECT_EQ(list.CellAt(600)->Name(), "600");
    // Cell 600 starts 604200 units down, where a float moves in steps of 1/16, so the tolerance
    // allows for a few of them.
    EXPECT_NEAR(list.CellAt(600)->WorldRect().Center().y, 0, 0.2);
    EXPECT_EQ(list.CellAt(0), nullptr);

    list.JumpTo(1247);
    for (int fling = 0; fling < 3; ++fling) Drag(At(0, -400), At(0, 400), 4);
    Run(3);
    EXPECT_NEAR(list.CellAt(1249)->WorldRect().min.y, -960, 0.6);
    // At 1007 each, no more than three cells can touch a height of 1920, and jumps and flings must
    // reuse them.
    EXPECT_LE(made, 3);

    int moves = 0;
    // Connected once the list is at rest, so a single signal would mean that it still trembles.
    list.View().scrolled.Connect(owner, [&moves] { ++moves; });
    Run(1);
    EXPECT_EQ(moves, 0);

    list.Reload(0);
    EXPECT_EQ(list.CellAt(0), nullptr);
}

TEST_F(ScrollingTest, APagerSnapsToPagesOnAnyScreen) {
    auto& pager = root->AddChild("Pager").Stretch().Add<Pager>();
    pager.AddPage("First");
    const Node& second = pager.AddPage("Second");
    std::vector<int> turns;
    pager.pageChanged.Connect(owner, [&turns](int page) { turns.push_back(page); });
    Frames();

    // Each drag starts from the page where the last one ended: too short, backwards from the first
    // page, far enough, and onwards from the last page.
    for (const auto& [drag, page] : {std::pair{-100.0f, 0}, {400.0f, 0}, {-300.0f, 1}, {-400.0f, 1}}) {
        Drag(At(0, 0), At(drag, 0));
        Run(1);
        EXPECT_NEAR(pager.View().Scroll(), 1080 * page, 0.5) << drag;
    }
    EXPECT_THAT(turns, testing::ElementsAre(1));

    // The canvas becomes wider than 1080 units, so both page width and scroll position have to
    // follow for the second page to fill the screen.
    Screen::Resize({1280, 720});
    Frames();
    EXPECT_NEAR(Screen::RectOf(second).min.x, 0, 0.5);
    EXPECT_NEAR(Screen::RectOf(second).max.x, 1280, 0.5);
}

}  // namespace
}  // namespace frellow
