/*
 * Builds a hidden list and a screen-wide catcher behind it, and keeps the chosen index in step
 * with the options' marks. The dropdown's button opens both; a tap on the catcher, the list or an
 * option closes them. Changes of value go through SetValueSilently, which keeps the index in
 * range.
 */
#include "engine/ui/dropdown.h"

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace frellow {

void Dropdown::Build() {
    Node& node = GetNode();
    node.GetOrAdd<Button>().clicked.Connect(*this, [this] { SetOpen(true); });

    // Each has a button of its own, so that its touches stop short of the dropdown's.
    outside_ = node.AddChild("Dismiss").SetActive(false).SetSize(Canvas::kEverywhere);
    list_ = node.AddChild("List").SetActive(false).SetPivot(Anchor::kTop);
    for (Node* part : {outside_.Get(), list_.Get()}) {
        part->Add<Canvas>();
        auto& button = part->Add<Button>();
        button.showsPress = false;
        button.clicked.Connect(*this, [this] { SetOpen(false); });
    }
    auto& column =
        list_->SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight).Add<StackLayout>(StackLayout::Axis::Column);
    column.stretchesAcross = true;
    column.fitsHeight = true;
}

void Dropdown::AddOption(Button& button, Label& label, Node* mark) {
    // The index is taken before the option is stored, so the first gets 0. The list closes before
    // the value is set, so listeners of `changed` find it shut.
    button.clicked.Connect(*this, [this, index = static_cast<int>(options_.size())] {
        SetOpen(false);
        SetValue(index);
    });
    options_.push_back({label, mark});
    // Sets the marks again, so the new one is hidden unless its option is the chosen one.
    SetValueSilently(value_);
}

const std::string& Dropdown::ChosenText() const {
    return options_.at(value_).label->Text();
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueSilently(index);
    if (value_ != before) changed.Emit(value_);
}

void Dropdown::SetValueSilently(int index) {
    const int count = static_cast<int>(options_.size());
    // With no options the upper bound is -1, and taking the maximum last still gives 0. std::clamp
    // would not allow such a range.
    value_ = std::max(0, std::min(index, count - 1));
    for (int option = 0; option < count; ++option) {
        if (Node* mark = options_[option].mark) mark->SetActive(option == value_);
    }
}

void Dropdown::SetOpen(bool open) {
    int steps = 0;
    for (Node* part : {outside_.Get(), list_.Get()}) {
        if (!part || part->IsDoomed()) continue;
        // The catcher gets one step above the outer canvas and the list two, so options are hit
        // before it. Doing this on each call picks up a changed outer order.
        part->Get<Canvas>()->LiftAboveParent(++steps);
        part->SetActive(open);
    }
}

void Dropdown::OnLateFrame() {
    // Copied each frame, so the caption follows an option whose label changes its text.
    if (caption && !options_.empty()) caption->SetText(options_[value_].label->Text());
}

}  // namespace frellow
