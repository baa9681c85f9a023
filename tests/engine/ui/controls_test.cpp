/*
 * Works the controls through real taps, drags, text and keys, and compares their values and
 * signals with what a user should get. AddControl puts a control in the middle of the canvas under
 * the name that Press looks for. A test then connects a listener that collects the signals, so
 * that a signal too many fails it just as a missing one does.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/node_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "tests/engine/support/canvas_test.h"

namespace frellow {
namespace {

using testing::ElementsAre;

class ControlsTest : public CanvasTest {
protected:
    // The control is 400 by 120 around the canvas's origin, so it reaches from -200 to 200 across
    // and from -60 to 60 upwards.
    template <class T, class... Args>
    T& AddControl(Args... args) {
        return root->AddChild("Control").SetSize({400, 120}).Add<T>(args...);
    }

    void Type(std::string text) {
        Input::PushText(std::move(text));
        Frames();
    }

    void Hit(Key key) {
        Input::PushKey(key);
        Frames();
    }
};

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = AddControl<Slider>(0.0f, 4.0f);
    slider.wholeNumbers = true;
    Node& handle = slider.GetNode().AddChild("Handle");
    slider.SetParts(nullptr, &handle);
    std::vector<float> values;
    slider.changed.Connect(owner, [&values](float value) { values.push_back(value); });

    slider.SetValueSilently(3);
    // Four steps over a width of 400 are 100 each, so 3 lies at -200 + 300 = 100.
    EXPECT_EQ(handle.Position().x, 100);
    // The drag starts at (-10 + 200) / 100 = 1.9, which rounds to 2, and ends far left of the
    // track, where the value stays at 0. Its 16 moves of about 31 units skip no whole number.
    Drag(At(-10, 0), At(-500, 300), 16);
    EXPECT_THAT(values, ElementsAre(2, 1, 0));
}

TEST_F(ControlsTest, ATapOnASlidersTrackSetsItThereAndATapOnItsKnobLeavesIt) {
    // A switch of two values, whose knob covers a good part of its track: the control is 400 wide.
    auto& slider = AddControl<Slider>(0.0f, 1.0f);
    slider.wholeNumbers = true;
    Node& handle = slider.GetNode().AddChild("Handle").SetSize({120, 120});
    slider.SetParts(nullptr, &handle);

    // Rounding the place alone would not do: -50 is (-50 + 200) / 400 = 0.375, which rounds to 0,
    // yet a tap there has to switch from 0 to 1. The last two rows tap the knob itself, which must
    // change nothing.
    for (const auto& [from, x, to] : {std::tuple{0.0f, -50.0f, 1.0f},
                                      {1.0f, 50.0f, 0.0f},
                                      {0.0f, 200.0f, 1.0f},
                                      {1.0f, -200.0f, 0.0f},
                                      {0.0f, -150.0f, 0.0f},
                                      {1.0f, 150.0f, 1.0f}}) {
        slider.SetValueSilently(from);
        Tap(At(x, 0));
        EXPECT_EQ(slider.Value(), to) << "from " << from << " at " << x;
    }
}

TEST_F(ControlsTest, AToggleTellsOnlyOfChanges) {
    auto& toggle = AddControl<Toggle>();
    Node& mark = toggle.GetNode().AddChild("Mark");
    toggle.SetMark(mark);
    std::vector<bool> values;
    toggle.changed.Connect(owner, [&values](bool on) { values.push_back(on); });

    Press("Control");
    EXPECT_TRUE(mark.IsActive());
    // It is on already, so this sends no signal, and the silent change after it moves the mark
    // alone.
    toggle.SetOn(true);
    toggle.SetOnSilently(false);
    EXPECT_FALSE(mark.IsActive());
    EXPECT_THAT(values, ElementsAre(true));
}

TEST_F(ControlsTest, ADropdownOpensOverItsSiblingsAndClosesOnAnyTap) {
    auto& dropdown = AddControl<Dropdown>();
    dropdown.caption = dropdown.GetNode().Spawn<Label>("Caption");
    for (const std::string name : {"One", "Two"}) {
        Node& row = dropdown.List().AddChild(name).SetSize({400, 120});
        dropdown.AddOption(row.Add<Button>(), row.Add<Label>(name), nullptr);
    }
    // Added after the dropdown, the sibling would lie above it by tree order.
    root->AddChild("Sibling").Place({0, -300}, {1000, 400}).Add<Button>();
    std::vector<int> picks;
    dropdown.changed.Connect(owner, [&picks](int index) { picks.push_back(index); });

    Press("Control");
    Press("Two");
    EXPECT_EQ(dropdown.caption->Text(), "Two");
    Press("Control");
    EXPECT_FALSE(CanPress("Sibling"));
    // This point is outside the list and the controls, so the tap closes the list without a pick.
    Tap(At(450, 800));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(picks, ElementsAre(1));
}

TEST_F(ControlsTest, ATextInputTakesWholeCharactersWhileItHasTheKeyboard) {
    auto& input = AddControl<TextInput>();
    input.maxLength = 3;
    Type("x");
    Tap(At(0, 0));
    // The line break is dropped, and the limit counts characters, not bytes: the three that stay
    // take 1 + 2 + 3 bytes in UTF-8. Backspace likewise removes all three bytes of the last one.
    Type("a\né日本");
    EXPECT_EQ(input.Text(), "aé日");
    Hit(Key::Backspace);
    EXPECT_EQ(input.Text(), "aé");
    Tap(At(0, 500));
    Type("x");
    EXPECT_EQ(input.Text(), "aé");
}

TEST_F(ControlsTest, ASecretNumberIsNeverShown) {
    auto& input = AddControl<TextInput>();
    input.digitsOnly = input.secret = true;
    std::string submitted;
    input.submitted.Connect(owner, [&submitted](const std::string& text) { submitted = text; });
    Tap(At(0, 0));
    // The letter is dropped, and the listener gets the real digits while the screen shows a dot
    // for each.
    Type("1x2");
    Hit(Key::Enter);
    EXPECT_EQ(submitted, "12");
    EXPECT_FALSE(Shows("12"));
    EXPECT_TRUE(Shows("••"));
    EXPECT_FALSE(input.HasKeyboard());
}

TEST_F(ControlsTest, APoolHandsEachNodeOutOnceAndSkipsDestroyedOnes) {
    NodePool pool([](Node& parent) -> Node& { return parent.AddChild("Row"); });
    Node& first = pool.Take(*root);
    pool.Return(first);
    // The second return must not count, or the two takes below would both get this node.
    pool.Return(first);
    Node& holder = root->AddChild("Holder");
    EXPECT_EQ(&pool.Take(holder), &first);
    EXPECT_TRUE(first.IsActive() && first.Parent() == &holder);
    EXPECT_NE(&pool.Take(*root), &first);

    pool.Return(first);
    holder.Destroy();
    // After the holder's end, the pool must not hand out a node that is marked for destruction.
    EXPECT_FALSE(pool.Take(*root).IsDoomed());
}

}  // namespace
}  // namespace frellow
