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

    explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

    Node& Content() const { return *content_; }

    /// Scrolls a node of the caller's own instead, which must be a child of the view.
    void SetContent(Node& content);

    /// How far the content has moved from its top or left end, from 0 to MaxScroll.
    float Scroll() const;
    float MaxScroll() const;
    void SetScroll(float distance);
    void StopMovement();

    /// Scrolls to a fraction of MaxScroll.
    void SetScrollFraction(float fraction) { SetScroll(fraction * MaxScroll()); }

    /// The view's own extent along its axis.
    float ViewLength() const { return Along(GetNode().Size()); }
    bool IsVertical() const { return axis_ == Axis::Vertical; }

    void OnTouched(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    bool elastic = true;
    bool inertia = true;
    bool takesWheel = true;

    Signal<> scrolled;

private:
    void Build() override;
    void OnLateFrame() override;
    void OnDisable() override;

    float Along(Vec2 vector) const { return IsVertical() ? vector.y : vector.x; }

    /// A screen point as a distance that grows in the direction in which dragging scrolls on.
    float Reach(Vec2 screenPoint) const;
    float Overshoot(float distance) const;
    void MoveTo(float distance);
    void Coast(float seconds);

    Axis axis_;
    Ref<Node> content_;
    bool dragged_ = false;
    float lastReach_ = 0;

    /// Where the finger would have the content if its ends did not resist.
    float pulledTo_ = 0;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
};

}  // namespace frellow
