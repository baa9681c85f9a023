/*
 * Runs a row of tabs in which the selected one grows and the others shrink back. A tap does not
 * change the tab directly: it goes through the callback to the holder's SelectTab, which selects
 * the matching tab and deselects the rest. The holder numbers its tabs and sets their callbacks on
 * the first selection, and each tab measures itself once before its first resize.
 */
#include "ui/widgets/tab_selector.h"

#include <utility>

#include "engine/ui/button.h"

namespace frellow {
namespace {

constexpr float kSelectedExtraWidth = 60;

}  // namespace

void TabSelector::Build() {
    layout = GetNode().GetOrAdd<LayoutElement>();
}

void TabSelector::OnCreate() {
    if (auto* button = GetNode().Get<Button>()) button->clicked.Connect(*this, &TabSelector::SelectFromButton);
}

void TabSelector::SelectFromButton() {
    if (onSelectCallback) onSelectCallback(myIndex);
}

void TabSelector::Select() {
    PrepareOnce();
    // Selecting the same tab again raises the signal but does not restart the animation.
    if (!isSelected_) RunAnimSelect();
    onSelect.Emit();
    if (selectedObject) selectedObject->SetActive(true);
    isSelected_ = true;
}

void TabSelector::DeSelect(bool force) {
    PrepareOnce();
    // Force brings a tab that was never selected to its resting size.
    if (force || isSelected_) RunAnimDeSelect();
    onDeSelect.Emit();
    isSelected_ = false;
    if (selectedObject) selectedObject->SetActive(false);
}

void TabSelector::PrepareOnce() {
    if (std::exchange(prepared_, true)) return;
    // Measured before any tween runs, since a widened tab would otherwise pass for the original
    // width.
    originWidth_ = GetNode().Size().x;
    layout->preferredHeight = heightDeSelected;
}

void TabSelector::RunAnimSelect() {
    Resize(heightSelected, originWidth_ + kSelectedExtraWidth);
}

void TabSelector::RunAnimDeSelect() {
    Resize(heightDeSelected, originWidth_);
}

void TabSelector::Resize(float height, float width) {
    // This call kills both tweens, so it must come before the width tween is started.
    TweenPreferred(&LayoutElement::preferredHeight, height);
    widthTween_ = TweenValue(*this, GetNode().Size().x, width, animTime, [this](float value) {
        GetNode().SetSize({value, GetNode().Size().y});
    });
}

void TabSelector::TweenPreferred(float LayoutElement::*side, float to) {
    preferredTween_.Kill();
    widthTween_.Kill();

    // Only the width can still be unset.
    const float from = (*layout).*side < 0 ? GetNode().Size().x : (*layout).*side;
    // Starting from the present size lets a reversal halfway go on without a jump.
    preferredTween_ = TweenValue(*this, from, to, animTime, [this, side](float value) { (*layout).*side = value; });
}

void TabSelectorHolder::SelectTab(int index) {
    PrepareOnce();
    for (TabSelector* tab : tabSelectors) {
        if (!tab) continue;
        if (tab->myIndex == index) {
            tab->Select();
        } else {
            tab->DeSelect(false);
        }
    }
    // An index that matches no tab is stored too, and leaves every tab deselected.
    selectedTabIndex_ = index;
}

void TabSelectorHolder::PrepareOnce() {
    if (std::exchange(prepared_, true)) return;
    int index = 0;
    for (const Ref<TabSelector>& tab : tabSelectors) {
        // The place in the list decides the index, replacing whatever the tab had.
        tab->myIndex = index++;
        tab->onSelectCallback = Owned(*this, [this](int selected) { SelectTab(selected); });
        tab->DeSelect(true);
    }
}

}  // namespace frellow
