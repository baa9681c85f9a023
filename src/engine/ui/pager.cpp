/*
 * Turns a horizontal scroll view into pages by sliding to a whole page after each drag. GoTo()
 * settles the page number, starts the slide and signals a change; JumpTo() goes through it and
 * then cuts the slide short. OnLateFrame() realigns the page when the view's width changes.
 */
#include "engine/ui/pager.h"

#include <cmath>
#include <utility>

namespace frellow {
namespace {

constexpr float kSnapSeconds = 0.3f;

/// The share of a page that must be dragged away for it to turn.
constexpr float kTurnShare = 0.15f;

}  // namespace

void Pager::Build() {
    view_ = GetNode().Add<ScrollView>(ScrollView::Axis::Horizontal);
    view_->inertia = false;
    view_->takesWheel = false;
}

Node& Pager::AddPage(std::string name) {
    Node& content = view_->Content();
    Node& page = content.AddChild(std::move(name));
    const auto count = static_cast<float>(++pageCount_);
    // The content is as many views wide as there are pages. Each new page changes everyone's
    // share, so all are stretched again: of three, the second spans 1/3 to 2/3.
    content.SetAnchors(Anchor::kBottomLeft, {count, 1});
    float index = 0;
    for (Node* child : content.Children()) {
        child->Stretch({}, {index / count, 0}, {(index + 1) / count, 1});
        ++index;
    }
    return page;
}

void Pager::GoTo(int page) {
    // With no pages the upper bound is -1, and the outer max still gives 0.
    const int before = std::exchange(page_, std::max(0, std::min(page, pageCount_ - 1)));
    snapping_.Kill();

    // Past an end, the view springs back by itself.
    const float from = view_->Scroll();
    if (std::clamp(from, 0.0f, view_->MaxScroll()) != ScrollOfPage()) {
        // The target is read anew at each step, so a slide ends on the page even if the width
        // changes meanwhile.
        const auto slide = [this, from](float t) { view_->SetScroll(Lerp(from, ScrollOfPage(), t)); };
        snapping_ = Tween(*this, kSnapSeconds, slide).Ease(OutCubic).RealTime();
    }
    if (page_ != before) pageChanged.Emit(page_);
}

void Pager::JumpTo(int page) {
    GoTo(page);
    snapping_.Kill();
    view_->SetScroll(ScrollOfPage());
}

void Pager::OnBeginDrag(const PointerEvent&) {
    if (!IsRunning()) return;
    snapping_.Kill();
    dragged_ = true;
}

void Pager::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(dragged_, false) || view_->ViewLength() <= 0) return;
    const float pages = (view_->Scroll() - ScrollOfPage()) / view_->ViewLength();
    // Dragging 0.1 of a page gives ceil(-0.05), which stays; 0.4 gives 1 page and 1.2 gives 2, in
    // the direction of the drag.
    GoTo(page_ + static_cast<int>(std::copysign(std::ceil(std::abs(pages) - kTurnShare), pages)));
}

void Pager::OnEnable() {
    // It may have been switched off in the middle of a drag.
    GoTo(page_);
}

void Pager::OnLateFrame() {
    if (std::exchange(pageWidth_, view_->ViewLength()) != view_->ViewLength() && !snapping_.IsRunning()) JumpTo(page_);
}

}  // namespace frellow
