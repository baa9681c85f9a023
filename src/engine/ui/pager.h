#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/scroll_view.h"

namespace frellow {

/// Pages side by side, each as large as the node; a drag ends by snapping to one. It adds a horizontal scroll view.
class Pager final : public Component, public DragHandler {
public:
    ScrollView& View() const { return *view_; }

    /// An empty page to the right of the others.
    Node& AddPage(std::string name);

    /// Slides to the page, or to the nearest there is.
    void GoTo(int page);
    void JumpTo(int page);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Signal<int> pageChanged;

private:
    void Build() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { dragged_ = false; }
    float ScrollOfPage() const { return static_cast<float>(page_) * view_->ViewLength(); }

    Ref<ScrollView> view_;
    int pageCount_ = 0;
    int page_ = 0;
    float pageWidth_ = 0;
    bool dragged_ = false;
    Tween snapping_;
};

}  // namespace frellow
