#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/layout.h"

namespace frellow {

/// A tab that grows while it is the selected one. The button of its node, if any, asks for it to be selected.
class TabSelector : public Component {
public:
    void SelectFromButton();
    void Select();

    /// With `force` it shrinks even when it was not selected.
    void DeSelect(bool force);
    bool IsSelected() const { return isSelected_; }

    float heightSelected = 200;
    float heightDeSelected = 100;
    float animTime = 0.3f;
    Ref<LayoutElement> layout;

    /// Shown only while it is selected.
    Ref<Node> selectedObject;

    /// Its holder sets these.
    int myIndex = 0;
    std::function<void(int)> onSelectCallback;

    Signal<> onSelect;
    Signal<> onDeSelect;

protected:
    virtual void RunAnimSelect();
    virtual void RunAnimDeSelect();

    /// Replaces the running size tweens with one of a side of `layout`.
    void TweenPreferred(float LayoutElement::*side, float to);

private:
    void Build() override;
    void OnCreate() override;
    void PrepareOnce();
    void Resize(float height, float width);

    bool prepared_ = false;
    bool isSelected_ = false;
    float originWidth_ = 0;
    Tween preferredTween_;
    Tween widthTween_;
};

/// A tab that grows only in width; its two heights serve as widths.
class TabSelectorHorizontal final : public TabSelector {
private:
    void RunAnimSelect() override { TweenPreferred(&LayoutElement::preferredWidth, heightSelected); }
    void RunAnimDeSelect() override { TweenPreferred(&LayoutElement::preferredWidth, heightDeSelected); }
};

/// Keeps one of its tabs selected.
class TabSelectorHolder final : public Component {
public:
    void SelectTab(int index);

    /// -1 until a tab has been selected.
    int SelectedTabIndex() const { return selectedTabIndex_; }

    std::vector<Ref<TabSelector>> tabSelectors;

private:
    void OnFirstFrame() override { PrepareOnce(); }
    void PrepareOnce();

    bool prepared_ = false;
    int selectedTabIndex_ = -1;
};

}  // namespace frellow
