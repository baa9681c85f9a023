/*
 * Sends touches through the input path and checks which button gets the click. The buttons made by
 * AddButton lie on top of each other in the middle of the canvas and write their names into
 * clicks, so the order of that list shows who won each tap. Something new under the last tap takes
 * no tap near it for a moment, which is why many tests run a second between a change and the next
 * tap.
 */
#include "engine/ui/pointer.h"

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/support/canvas_test.h"

namespace frellow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public CanvasTest {
protected:
    Button& AddButton(Node& parent, const std::string& name) {
        auto& button = parent.AddChild(name).SetSize({200, 200}).Add<Button>();
        // The name is copied into the listener, which may run long after this call. Being
        // connected first, it records the click before a test's own listener destroys something or
        // throws.
        button.clicked.Connect(owner, [this, name] { clicks.push_back(name); });
        return button;
    }

    std::vector<std::string> clicks;
};

TEST_F(PointerTest, TheReferenceSizeFitsAnyScreen) {
    // The canvas is at least 1080 by 1920 and grows in one direction to match the screen. For 1280
    // by 480 the smaller of 1280 / 1080 and 480 / 1920 is 0.25, and dividing by it gives 5120 by
    // 1920.
    for (const auto& [screen, canvas] : {std::pair<glm::ivec2, Vec2>{{1080, 2400}, {1080, 2400}},
                                         {{540, 960}, {1080, 1920}},
                                         {{1280, 480}, {5120, 1920}}}) {
        Screen::Resize(screen);
        EXPECT_EQ(root->Size(), canvas);
        EXPECT_EQ(At(-canvas.x / 2, canvas.y / 2), Vec2(0, 0));
    }
}

TEST_F(PointerTest, SortOrderOutranksTreeOrder) {
    Node& first = AddButton(*root, "First").GetNode();
    AddButton(*root, "Second");
    Tap(At(0, 0));
    first.Add<Canvas>(5);
    Run(1);
    Tap(At(0, 0));
    AddButton(Node::Create("Other").Add<Canvas>(3).GetNode(), "Between");
    Run(1);
    Tap(At(0, 0));

    EXPECT_THAT(clicks, ElementsAre("Second", "First", "First"));
    // The ray reports what lies beneath as well, not just the winner.
    EXPECT_EQ(Pointer::Raycast(At(0, 0)).size(), 3u);
}

TEST_F(PointerTest, WhatKeepsATapFromAButton) {
    using Hindrance = void (*)(Node & parent, Node & button);
    const std::pair<const char*, Hindrance> cases[] = {
        {"not interactable", [](Node&, Node& button) { button.Get<Button>()->SetInteractable(false); }},
        {"group not interactable", [](Node& parent, Node&) { parent.Add<FadeGroup>().interactable = false; }},
        {"group lets through", [](Node& parent, Node&) { parent.Add<FadeGroup>().blocksRaycasts = false; }},
        {"masked",
         [](Node& parent, Node&) {
             parent.SetSize({20, 20}).Add<Mask>();
         }},
        {"scaled to nothing", [](Node& parent, Node&) { parent.SetScale(0); }},
        {"turned away", [](Node&, Node& button) { button.SetAngle(45); }},
        {"inactive", [](Node& parent, Node&) { parent.SetActive(false); }},
        {"covered",
         [](Node& parent, Node&) {
             parent.AddChild("Cover").SetSize({300, 300}).Add<Image>().raycastTarget = true;
         }},
    };
    for (const auto& [name, hinder] : cases) {
        Node& parent = root->AddChild("Parent");
        Node& button = AddButton(parent, name).GetNode();
        Run(1);
        // This point is near the button's corner, so that turning helps: at 45 degrees the button
        // reaches where x and y add up to about 141, and here they make 180. The first tap proves
        // that the button worked before the hindrance, so exactly one click must remain.
        Tap(At(90, 90));
        hinder(parent, button);
        Tap(At(90, 90));
        EXPECT_THAT(std::exchange(clicks, {}), ElementsAre(name));
        parent.DestroyNow();
    }
}

// The finger taps again where it tapped before, but what lies there now came after its last tap.
TEST_F(PointerTest, WhatComesUnderTheLastTapTakesNoTapNearItUntilItCouldHaveBeenSeen) {
    Button& first = AddButton(*root, "First");
    Tap(At(0, 0));
    Tap(At(0, 0));
    // Connected after two quick taps, which a button that was there all along takes without a
    // wait.
    first.clicked.Connect(owner, [this] { AddButton(*root, "Opened"); });
    Tap(At(0, 0));
    Run(0.4);
    EXPECT_FALSE(Pointer::TakesTapAt(At(30, 30)));
    Tap(At(30, 30));
    EXPECT_TRUE(Pointer::TakesTapAt(At(200, 0)));
    // A refused tap must not start the wait again. The next tap comes about 0.33 seconds after the
    // refused one, less than the 0.43 that were too short above, but about 0.77 after the button
    // appeared.
    Run(0.3);
    Tap(At(30, 30));
    EXPECT_THAT(clicks, ElementsAre("First", "First", "First", "Opened"));
}

TEST_F(PointerTest, AReleaseElsewhereOrACancelIsNoClick) {
    const Button& button = AddButton(*root, "Button");
    Drag(At(0, 0), At(300, 0));
    Input::PushDown(At(0, 0));
    Run(0.2);
    EXPECT_LT(button.Effect().scale, 1);
    Input::PushCancel();
    Run(0.2);
    EXPECT_EQ(button.Effect().scale, 1);
    EXPECT_THAT(clicks, IsEmpty());

    // The finger travels 160 units but stays on the button, which is still a click.
    Drag(At(-80, 0), At(80, 0));
    EXPECT_THAT(clicks, ElementsAre("Button"));
}

TEST_F(PointerTest, DraggingAListDoesNotClickTheButtonThatMovesWithIt) {
    auto& view = root->AddChild("List").SetSize({400, 400}).Add<ScrollView>();
    AddButton(view.Content().SetSizeDelta({0, 2000}), "Row").GetNode().Stretch();
    // Ten units are too little to count as scrolling, so this one clicks. In the longer drag the
    // row follows the finger and is still under it at the release, yet must not click.
    Drag(At(0, 0), At(0, 10));
    Drag(At(0, 0), At(0, 150));
    EXPECT_THAT(clicks, ElementsAre("Row"));
    EXPECT_GT(view.Scroll(), 100);
}

TEST_F(PointerTest, WhilePausedOnlyWhatRunsThenIsTouched) {
    AddButton(*root, "Game");
    Node& ad = Node::Create("Ad").SetRunsWhilePaused(true);
    ad.Add<Canvas>(10);
    AddButton(ad, "Ad").GetNode().SetOffset({300, 0});

    // The press begins before the pause and ends during it, so it must not click.
    Input::PushDown(At(0, 0));
    Application::Cover();
    Frames();
    Input::PushUp(At(0, 0));
    Frames();
    Tap(At(0, 0));
    Tap(At(300, 0));
    Application::Uncover();
    Frames();
    Tap(At(0, 0));
    EXPECT_THAT(clicks, ElementsAre("Ad", "Game"));
}

TEST_F(PointerTest, HandlersMayDestroyTheirNodeOrThrow) {
    AddButton(*root, "Beneath");
    Button& doomed = AddButton(*root, "Doomed");
    doomed.clicked.Connect(owner, [this] { root->Find("Doomed")->DestroyNow(); });
    Tap(At(0, 0));

    AddButton(*root, "GoneWhileHeld");
    Input::PushDown(At(0, 0));
    Frames();
    // The node goes between touch and release, and the button beneath must not get the click
    // instead.
    root->Find("GoneWhileHeld")->Destroy();
    Frames();
    Input::PushUp(At(0, 0));
    Frames();

    // One for each of the two taps below: the frame loop catches the exception and the button goes
    // on working.
    expectedExceptions = 2;
    root->Find("Beneath")->Get<Button>()->clicked.Connect(owner, [] { throw std::runtime_error("broken"); });
    Run(1);
    Tap(At(0, 0));
    Tap(At(0, 0));
    EXPECT_THAT(clicks, ElementsAre("Doomed", "Beneath", "Beneath"));
}

}  // namespace
}  // namespace frellow
