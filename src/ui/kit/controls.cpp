/*
 * Builds switches, check boxes, sliders, dropdowns and text inputs from plain nodes and sprites,
 * then hands the pieces to the widget component that drives them. The helpers at the top supply
 * shared shells: AddSwitchOf for both kinds of switch, AddBox for the rimmed fields.
 * AddChoiceField and AddTextAndSign lay out the dropdown, so its closed field and its open rows
 * line up. Nothing is kept between calls; the results are references into the tree under the
 * parent.
 */
#include "ui/kit/controls.h"

#include "ui/kit/buttons.h"
#include "ui/kit/frames.h"
#include "ui/kit/texts.h"

namespace frellow::Kit {
namespace {

constexpr Color kFieldRim = Color::Hex(0xc9a869);
constexpr float kFieldMargin = 14;
constexpr float kSignSize = 48;
// The right inset is 48 + 36 = 84. The sign ends 22 units from the edge and so reaches 70 in,
// which leaves 14 between it and the text. Change it together with the offset in AddTextAndSign.
constexpr Insets kFieldText{28, kFieldMargin, kSignSize + 36, kFieldMargin};

// One look of a switch, with the knob 38 units right of the middle for on and 38 left for off. A
// switch owns two such faces and is given both.
Node& AddSwitchFace(Node& parent, bool on) {
    constexpr float kKnobTravel = 38;
    Node& face = parent.Spawn<Image>(on ? "On" : "Off", on ? "ui/switch_on" : "ui/switch_off").GetNode();
    face.Spawn<Image>("Knob", "ui/knob").GetNode().SetOffset({on ? kKnobTravel : -kKnobTravel, 0});
    return face;
}

template <class Switch>
Switch& AddSwitchOf(Node& parent, std::string name) {
    Node& node = AddSpace(parent, std::move(name), {176, Metrics::kTapSize});
    MakeButton(node);
    // Made in a statement of its own: C++ leaves the order of argument evaluation open, so two
    // calls inside Add could create the faces in either order.
    Node& on = AddSwitchFace(node, true);
    return node.Add<Switch>(on, AddSwitchFace(node, false));
}

/// A white box with a rim, a little smaller than the tap area that holds it.
Node& AddBox(Node& parent, std::string name, float width, Insets margin = {0, kFieldMargin, 0, kFieldMargin}) {
    // The node keeps the full kTapSize while the default margin makes the visible box 2 * 14 = 28
    // units lower.
    Node& node = AddSpace(parent, std::move(name), {width, Metrics::kTapSize});
    node.Spawn<Image>("Box", "ui/rounded_16").GetNode().Stretch(margin);
    node.Spawn<Image>("Rim", "ui/outline_16", kFieldRim).GetNode().Stretch(margin);
    return node;
}

}  // namespace

SliderButton& AddSwitch(Node& parent, std::string name) {
    return AddSwitchOf<SliderButton>(parent, std::move(name));
}

MyToggle& AddToggleSwitch(Node& parent, std::string name) {
    return AddSwitchOf<MyToggle>(parent, std::move(name));
}

SliderButton& AddSwitchRow(Node& parent, std::string name, std::string_view icon, Phrase title) {
    // The row's name is built as a copy before the next line moves the string away: "Sound" gives
    // a row "SoundRow" and a switch "Sound".
    Node& row = AddSettingRow(parent, name + "Row", icon, std::move(title));
    SliderButton& control = AddSwitch(row, std::move(name));
    PlaceInRow(control.GetNode());
    return control;
}

Toggle& AddCheckBox(Node& parent, std::string name) {
    Node& node = AddBox(parent, std::move(name), Metrics::kTapSize, Insets::All(20));
    MakeButton(node);
    auto& toggle = node.Add<Toggle>();
    toggle.SetMark(node.Spawn<Image>("Mark", "ui/check", Palette::kGreenInk).GetNode().SetSize(Vec2(60)));
    return toggle;
}

Slider& AddSlider(Node& parent, std::string name, float min, float max, float width) {
    constexpr float kKnobRadius = 40;
    constexpr float kTrackHeight = 32;
    // The knob's node lives in a travel area that is a knob radius shorter at both ends: a width
    // of 400 gives 400 - 2 * 40 = 320.
    Node& node = AddSpace(parent, std::move(name), {width, Metrics::kLeastTapArea});
    Node& travel = AddSpace(node, "Travel", {width - 2 * kKnobRadius, kTrackHeight});
    const auto addBar = [&travel](std::string barName, std::string_view sprite) -> Node& {
        auto& bar = travel.Spawn<Image>(std::move(barName), sprite);
        // Fits the sprite's border to the bar's height: a sprite 64 units high would get 32 / 64 =
        // 0.5.
        bar.borderScale = kTrackHeight / bar.sprite.size.y;
        // The negative insets lengthen the bar by half its height at both ends, so a travel of 320
        // gets a bar of 352 and the bar still shows past the travel's ends.
        return bar.GetNode().Stretch({.left = -kTrackHeight / 2, .right = -kTrackHeight / 2});
    };
    addBar("Track", "ui/progress_track");
    Node& fill = addBar("Fill", "ui/progress_fill");
    auto& slider = node.Add<Slider>(min, max);
    slider.SetParts(&fill, &travel.Spawn<Image>("Knob", "ui/knob").GetNode());
    return slider;
}

Dropdown& AddDropdown(Node& parent, std::string name, std::vector<Phrase> options, float width) {
    // The name is copied here, not moved, because the option rows below are named after it.
    const Field field = AddChoiceField(parent, name, width);
    auto& dropdown = field.node.Add<Dropdown>();
    dropdown.caption = field.label;
    Node& listBox = AddBox(dropdown.List().SetOffset({0, kFieldMargin / 2}), "ListBox", width, {}).Stretch();
    // The box backs the whole list, so it must not take a place among the rows that the list
    // arranges.
    listBox.Add<LayoutElement>().ignoreLayout = true;
    for (std::size_t index = 0; index < options.size(); ++index) {
        Node& row = AddSpace(dropdown.List(), name + std::to_string(index), {width, Metrics::kLeastTapArea});
        // Moving out of the vector is fine, as it was taken by value and belongs to this call.
        const Field choice = AddTextAndSign(row, std::move(options[index]), "ui/check", Palette::kGreenInk);
        dropdown.AddOption(MakeButton(row), choice.label, &choice.sign);
    }
    return dropdown;
}

TextInput& AddTextInput(Node& parent, std::string name, Phrase placeholder, float width) {
    Node& node = AddBox(parent, std::move(name), width);
    auto& button = node.Add<Button>();
    button.showsPress = false;
    button.leastTapSize = Vec2(Metrics::kLeastTapArea);
    // With no sign to leave room for, the text gets 24 units on both sides in place of kFieldText.
    auto& input = node.Add<TextInput>(Styles::kRowTitle.Sized(48), Insets{24, kFieldMargin, 24, kFieldMargin});
    SetText(input.Placeholder(), std::move(placeholder));
    return input;
}

// The text starts empty; AddDropdown passes the label on as the dropdown's caption.
Field AddChoiceField(Node& parent, std::string name, float width) {
    Node& node = AddBox(parent, std::move(name), width);
    MakeButton(node).showsPress = false;
    return AddTextAndSign(node, {}, "ui/arrow_down", Palette::kInk);
}

Field AddTextAndSign(Node& node, Phrase text, std::string_view sign, Color color) {
    Label& label = AddLabel(node, "Text", std::move(text), Styles::kRowTitle.Sized(40));
    label.GetNode().Stretch(kFieldText);
    Node& picture = node.Spawn<Image>("Sign", sign, color).GetNode();
    // The offset is to the sign's middle: 22 units of margin plus half of 48 puts it 46 from the
    // right edge.
    return {node, label, picture.Place({-22 - kSignSize / 2, 0}, Vec2(kSignSize), Anchor::kRight)};
}

}  // namespace frellow::Kit
