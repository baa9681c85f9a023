/*
 * Moves the content by drags, wheel steps and coasting. The distance is not stored: Scroll reads
 * it from where the content lies, and MoveTo shifts the content by the difference. During a drag
 * OnDrag does the moving while OnLateFrame only measures the speed; after the release OnLateFrame
 * passes that speed on to Coast, which slows it and springs back from the ends.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"

namespace frellow {
namespace {

constexpr float kWheelStep = 160;

/// The rates, per second, at which speed dies away, an overshoot springs back, and a drag's speed is forgotten.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;

/// The share of the finger's movement that the content follows just past an end.
constexpr float kGive = 0.55f;

/// In units a second, and units. Both allow for the coarseness of floats at the far end of a very long list.
constexpr float kRestingSpeed = 20;
constexpr float kRestingDistance = 0.5f;

/// How far a pull past the end shows: ever less, and never a whole view.
float Resisted(float pull, float viewLength) {
    // In a view of 1000, a pull of 100 shows as 55 / 1.055, about 52, and a pull of 10000 as about
    // 846.
    return viewLength > 0 ? pull * kGive / (1 + std::abs(pull) * kGive / viewLength) : 0;
}

}  // namespace

void ScrollView::Build() {
    GetNode().GetOrAdd<Mask>();
    Node& content = GetNode().AddChild("Content").SetPivot(Anchor::kTopLeft);
    content_ = IsVertical() ? content.SetAnchors(Anchor::kTopLeft, Anchor::kTopRight)
                            : content.SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft);
}

void ScrollView::SetContent(Node& content) {
    // The earlier content is destroyed only while it has no children, and setting the same node
    // again keeps it.
    if (content_ && content_.Get() != &content && content_->Children().empty()) content_->DestroyNow();
    content_ = content;
}

float ScrollView::Scroll() const {
    const Rect view = GetNode().LocalRect();
    const Rect content = content_->LocalRect();
    const Vec3 origin = content_->LocalPosition();
    return IsVertical() ? origin.y + content.max.y - view.max.y : view.min.x - origin.x - content.min.x;
}

float ScrollView::MaxScroll() const {
    return std::max(0.0f, Along(content_->Size()) - ViewLength());
}

void ScrollView::SetScroll(float distance) {
    StopMovement();
    // A drag under way carries on from pulledTo_, so without this its next event would jump back
    // to the old place.
    pulledTo_ = std::clamp(distance, 0.0f, MaxScroll());
    MoveTo(pulledTo_);
}

void ScrollView::StopMovement() {
    velocity_ = 0;
}

void ScrollView::OnTouched(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsRunning()) return;
    StopMovement();
    dragged_ = true;
    // Measured from before this event's movement, so that the next OnDrag counts that movement
    // too.
    lastReach_ = Reach(event.position - event.delta);
    pulledTo_ = Scroll();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragged_) return;
    const float reach = Reach(event.position);
    const float moved = reach - std::exchange(lastReach_, reach);
    draggedThisFrame_ += moved;
    // The sum is kept without resistance. Adding to the resisted distance instead would damp the
    // same pull again at each event.
    pulledTo_ += moved;
    const float overshoot = Overshoot(pulledTo_);
    MoveTo(pulledTo_ - overshoot + (elastic ? Resisted(overshoot, ViewLength()) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragged_ = false;
    draggedThisFrame_ = 0;
    // Past an end the speed is dropped, and Coast then springs back from rest.
    if (!inertia || Overshoot(Scroll()) != 0) StopMovement();
}

void ScrollView::OnWheel(float notches) {
    if (takesWheel) SetScroll(Scroll() - notches * kWheelStep);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content_ || seconds <= 0) return;
    if (dragged_) {
        const float speed = std::exchange(draggedThisFrame_, 0.0f) / seconds;
        // The weight follows the frame's length, so the smoothing does not depend on the frame
        // rate: over 1/60 s the old speed keeps about 66 %. A finger held still brings the speed
        // down, so letting go then does not fling the content.
        velocity_ = Lerp(speed, velocity_, std::exp(-kVelocitySmoothing * seconds));
    } else {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    dragged_ = false;
    StopMovement();
}

float ScrollView::Reach(Vec2 screenPoint) const {
    const Vec2 point = Screen::ToLocalOf(GetNode(), screenPoint);
    return IsVertical() ? point.y : -point.x;
}

float ScrollView::Overshoot(float distance) const {
    return distance - std::clamp(distance, 0.0f, MaxScroll());
}

void ScrollView::MoveTo(float distance) {
    const float change = distance - Scroll();
    if (change == 0) return;
    content_->SetOffset(content_->Offset() + (IsVertical() ? Vec2(0, change) : Vec2(-change, 0)));
    scrolled.Emit();
}

void ScrollView::Coast(float seconds) {
    if (std::abs(velocity_) < kRestingSpeed) StopMovement();
    if (velocity_ == 0 && std::abs(Overshoot(Scroll())) < kRestingDistance) return;

    const float distance = Scroll() + velocity_ * seconds;
    const float overshoot = Overshoot(distance);
    velocity_ *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * seconds);
    const float left = elastic ? overshoot * std::exp(-kSpring * seconds) : 0;
    // What is left of an overshoot shrinks towards nothing without reaching it, so below 1 unit
    // the content is put exactly on the end. Without `elastic` it goes there at once.
    MoveTo(distance - overshoot + (std::abs(left) < 2 * kRestingDistance ? 0 : left));
}

}  // namespace frellow
