#pragma once

#include <vector>

#include "engine/ui/pager.h"
#include "engine/ui/scroll_view.h"

namespace frellow {

/// Decides once in each drag whether it turns the pages or scrolls the list on one, and switches the other kind off
/// until the drag ends. The lists hand it their drags through PassDrag.
class DragEventDistributer final : public Component {
public:
    enum class ScrollState { AllDirection, Horizontal, Vertical };

    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    void RegisterVerticalScrollRect(ScrollView& view);
    void RevokeVerticalScrollRect(const ScrollView& view);
    ScrollState State() const { return state_; }

    /// Either may be absent.
    Ref<ScrollView> horizontalScrollRect;
    Ref<Pager> horizontalScrollSnap;

    /// In its node's units.
    float verticalDragThreshHold = 50;
    float horizontalDragThreshHold = 50;

private:
    void ChangeState(ScrollState state);
    void Forward(void (DragHandler::*call)(const PointerEvent&), const PointerEvent& event) const;

    std::vector<Ref<ScrollView>> verticalScrollRect_;
    ScrollState state_ = ScrollState::AllDirection;
    Vec2 startMousePosition_{};
};

/// Hands the drags of the vertical list on its node to a distributor.
class PassDrag final : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<DragEventDistributer> dragEventDistributer;

private:
    void OnFirstFrame() override { scrollRect_ = GetNode().Get<ScrollView>(); }
    void OnDestroy() override;

    Ref<ScrollView> scrollRect_;
};

}  // namespace frellow
