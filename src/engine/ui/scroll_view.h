#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace frellow {

/// A window onto a larger content node, moved by dragging and by the wheel, with inertia and springy ends.
/// It clips its node and makes the content: a vertical one hangs from the top at the view's width, a horizontal one
/// from the left at its height. Give the content its length, or a layout group that fits it.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollView(Axis axis = Axis::Vertical);

    Node& Content() const;

    /// Scrolls a node of the caller's own instead, which must be a child of the view.
    void SetContent(Node& content);

    /// How far the content has moved from its top or left end, from 0 to MaxScroll.
    float Scroll() const;
    float MaxScroll() const;
    void SetScroll(float distance);
    void StopMovement();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    bool elastic = true;
    bool inertia = true;

    Signal<> scrolled;
};

}  // namespace frellow
