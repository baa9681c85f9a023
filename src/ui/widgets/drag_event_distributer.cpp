/*
 * Settles which way a drag goes by enabling one kind of view and disabling the other. The start of
 * a drag records a point, later steps measure from it until a threshold is passed, and the end
 * returns to the undecided state. Lists on the pages join through registration, and PassDrag
 * forwards their events here and takes its list off the register when destroyed.
 */
#include "ui/widgets/drag_event_distributer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/screen.h"

namespace frellow {

void DragEventDistributer::OnBeginDrag(const PointerEvent& event) {
    // Local units match those of the thresholds, whatever the scale of the screen.
    startMousePosition_ = Screen::ToLocalOf(GetNode(), event.position);
    Forward(&DragHandler::OnBeginDrag, event);
}

void DragEventDistributer::OnDrag(const PointerEvent& event) {
    if (state_ == ScrollState::AllDirection) {
        const Vec2 moved = Screen::ToLocalOf(GetNode(), event.position) - startMousePosition_;
        // The horizontal test comes first: with both thresholds at 50, a first step of 60 across
        // and 80 down turns the pages.
        if (std::abs(moved.x) > horizontalDragThreshHold) {
            ChangeState(ScrollState::Horizontal);
        } else if (std::abs(moved.y) > verticalDragThreshHold) {
            ChangeState(ScrollState::Vertical);
        }
    }
    if (horizontalScrollRect) horizontalScrollRect->OnDrag(event);

    // Every step of a drag holds the pager's snap still, and begins the pager's drag when it missed the start.
    if (horizontalScrollSnap) horizontalScrollSnap->OnBeginDrag(event);
}

void DragEventDistributer::OnEndDrag(const PointerEvent& event) {
    // The end goes out while the losing side is still disabled; only then is that side enabled
    // again.
    Forward(&DragHandler::OnEndDrag, event);
    ChangeState(ScrollState::AllDirection);
}

void DragEventDistributer::RegisterVerticalScrollRect(ScrollView& view) {
    // Registering a list a second time changes nothing.
    if (std::ranges::count(verticalScrollRect_, &view, &Ref<ScrollView>::Get) == 0)
        verticalScrollRect_.emplace_back(view);
}

void DragEventDistributer::RevokeVerticalScrollRect(const ScrollView& view) {
    std::erase_if(verticalScrollRect_, [&view](const ScrollView* listed) { return listed == &view; });
}

void DragEventDistributer::ChangeState(ScrollState state) {
    // A drag that never passed a threshold ends here without touching the views.
    if (std::exchange(state_, state) == state) return;
    if (horizontalScrollRect) horizontalScrollRect->SetEnabled(state != ScrollState::Vertical);
    if (horizontalScrollSnap) horizontalScrollSnap->SetEnabled(state != ScrollState::Vertical);
    for (ScrollView* view : verticalScrollRect_) {
        if (view) view->SetEnabled(state != ScrollState::Horizontal);
    }
}

void DragEventDistributer::Forward(void (DragHandler::*call)(const PointerEvent&), const PointerEvent& event) const {
    if (DragHandler* view = horizontalScrollRect.Get()) (view->*call)(event);
    if (DragHandler* pager = horizontalScrollSnap.Get()) (pager->*call)(event);
}

void PassDrag::OnBeginDrag(const PointerEvent& event) {
    if (dragEventDistributer) dragEventDistributer->OnBeginDrag(event);
}

void PassDrag::OnDrag(const PointerEvent& event) {
    if (dragEventDistributer) dragEventDistributer->OnDrag(event);
}

void PassDrag::OnEndDrag(const PointerEvent& event) {
    if (dragEventDistributer) dragEventDistributer->OnEndDrag(event);
}

void PassDrag::OnDestroy() {
    // The list is looked up on the first frame, so a node destroyed before that has nothing to
    // revoke.
    if (dragEventDistributer && scrollRect_) dragEventDistributer->RevokeVerticalScrollRect(*scrollRect_);
}

}  // namespace frellow
