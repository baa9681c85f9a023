#include "engine/ui/pointer.h"

#include <ranges>
#include <utility>

#include <glm/common.hpp>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/graphics/graphic.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace frellow::Pointer {
namespace {

/// How far a touch moves before it is a drag, in canvas units.
constexpr float kDragThreshold = 24;

/// How near the last tap a touch lands to count as another at the same point, in canvas units: half of 48 dp.
constexpr float kSamePoint = 72;

/// How long what has just come under the last tap's point takes no tap there, in real seconds: the time in which an
/// impatient finger taps again, before the player could have seen what came.
constexpr double kSightSeconds = 0.6;

template <class T>
T* Running(const Node& node) {
    for (const auto& component : node.Components()) {
        if (T* match = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr) return match;
    }
    return nullptr;
}

bool IsFrozen(const Node& node) {
    return Application::IsPaused() && !node.RunsWhilePaused();
}

bool Covers(const Node& node, const Rect& rect, Vec2 worldPoint) {
    // The bounds come first: a node that is scaled to nothing would map every point into itself.
    const Rect bounds = node.ToWorld().Bounds(rect);
    if (bounds.IsEmpty() || !bounds.Contains(worldPoint)) return false;
    return rect.Contains(Vec2(node.ToWorld().Inverse().Point(Vec3(worldPoint, node.Position().z))));
}

bool WantsTouches(const Node& node) {
    for (const auto& component : node.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsRunning() && graphic->raycastTarget) return true;
    }
    return Running<PressHandler>(node) || Running<DragHandler>(node);
}

/// Whether the masks and fade groups above a node let a touch through to it.
bool IsExposed(const Node& node, Vec2 worldPoint) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const FadeGroup* group = Running<FadeGroup>(*above);
        if (group && !group->blocksRaycasts) return false;
        if (Running<Mask>(*above) && !Covers(*above, above->LocalRect(), worldPoint)) return false;
    }
    return true;
}

/// Hands the hits of one canvas to `visit`, topmost first, until it gives true.
template <class Visit>
bool VisitHits(Node& node, Vec2 worldPoint, Visit& visit) {
    for (Node* child : node.Children() | std::views::reverse) {
        if (!child->IsActive() || child->IsDoomed() || Running<Canvas>(*child)) continue;
        if (VisitHits(*child, worldPoint, visit)) return true;
    }
    return Covers(node, TouchRect(node), worldPoint) && WantsTouches(node) && IsExposed(node, worldPoint) &&
           visit(node);
}

template <class Visit>
void VisitHits(Vec2 screenPoint, Visit visit) {
    const Vec2 worldPoint = Canvas::View().Inverse().Point(screenPoint);
    for (const Canvas* canvas : Canvas::Sorted() | std::views::reverse) {
        if (!IsFrozen(canvas->GetNode()) && VisitHits(canvas->GetNode(), worldPoint, visit)) return;
    }
}

template <class Handler>
Node* HandlerOf(Node* node) {
    while (node && !Running<Handler>(*node)) node = node->Parent();
    return node;
}

/// A handler may add components or destroy the node: their memory lasts until the end of the frame.
template <class Handler, class Parameter, class Argument>
void Tell(const Node* node, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!node) return;
    const std::size_t count = node->Components().size();
    for (std::size_t index = 0; index < std::min(count, node->Components().size()); ++index) {
        Component& component = *node->Components()[index];
        Handler* handler = component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
        if (handler) Guarded([&] { (handler->*method)(argument); });
    }
}

/// Watches the point of the last tap, so that a popup which a tap opens or uncovers there does not take the next tap,
/// which the finger meant for what was there before.
class LastTap {
public:
    void Tapped(Vec2 position, const Node* hit) {
        point_ = position;
        under_ = hit;
        since_ = Time::RealNow() - kSightSeconds;
    }

    /// Once a frame, before the touch.
    void Watch() {
        if (!point_) return;
        const Node* under = TopmostAt(*point_);
        if (under == under_.Get()) return;
        under_ = under;
        since_ = Time::RealNow();
    }

    /// What has come since the last watch counts as just come.
    bool Refuses(Vec2 position) const {
        if (!point_ || Length(position - *point_) > kSamePoint * Canvas::PixelsPerUnit()) return false;
        return TopmostAt(*point_) != under_.Get() || Time::RealNow() - since_ < kSightSeconds;
    }

private:
    std::optional<Vec2> point_;
    Ref<const Node> under_;
    double since_ = 0;
};

/// Follows the one touch from its landing to its release.
class Gesture {
public:
    void Begin(Vec2 position) {
        End(false);
        event_ = {.position = position, .pressPosition = position};
        // A refused touch still lands on the interface, so the table beneath does not take it either.
        refused_ = RunLocal<LastTap>().Refuses(position);
        if (refused_) return;
        Node* hit = TopmostAt(position);
        hit_ = hit;
        if (Selected() && !(hit && hit->IsWithin(*Selected()))) Select(nullptr);
        pressed_ = HandlerOf<PressHandler>(hit);
        dragged_ = HandlerOf<DragHandler>(hit);
        Tell(dragged_, &DragHandler::OnTouched, event_);
        Tell(pressed_, &PressHandler::OnPointerDown, event_);
    }

    void Move(Vec2 position) {
        if (position == event_.position) return;
        event_.delta = position - event_.position;
        event_.position = position;
        if (!dragged_) return;
        if (!dragging_ && Length(position - event_.pressPosition) >= kDragThreshold * Canvas::PixelsPerUnit()) {
            dragging_ = true;
            if (pressed_.Get() != dragged_.Get()) Release(false);
            Tell(dragged_, &DragHandler::OnBeginDrag, event_);
        }
        if (dragging_) Tell(dragged_, &DragHandler::OnDrag, event_);
    }

    void End(bool mayClick) {
        // A tap that the table takes counts as much as one that the interface does.
        const bool tapped =
            mayClick && Length(event_.position - event_.pressPosition) < kDragThreshold * Canvas::PixelsPerUnit();
        if (!std::exchange(refused_, true) && tapped) RunLocal<LastTap>().Tapped(event_.position, hit_);
        Release(mayClick && !dragging_);
        if (dragging_) Tell(dragged_, &DragHandler::OnEndDrag, event_);
        dragged_ = nullptr;
        dragging_ = false;
    }

    bool IsClicking() const { return clicking_; }
    Vec2 Position() const { return event_.position; }

    bool IsFrozenOut() const { return (pressed_ && IsFrozen(*pressed_)) || (dragged_ && IsFrozen(*dragged_)); }

private:
    void Release(bool mayClick) {
        const Ref<Node> pressed = std::exchange(pressed_, nullptr);
        if (!pressed) return;
        const bool clicks = mayClick && PressTargetAt(event_.position) == pressed.Get();
        Tell(pressed, &PressHandler::OnPointerUp, event_);
        if (!clicks) return;
        clicking_ = true;
        Tell(pressed, &PressHandler::OnPointerClick, event_);
        clicking_ = false;
    }

    PointerEvent event_;
    Ref<Node> hit_;
    bool refused_ = true;
    Ref<Node> pressed_;
    Ref<Node> dragged_;
    bool dragging_ = false;
    bool clicking_ = false;
};

struct Selection {
    Ref<Node> node;
};

}  // namespace

Rect TouchRect(const Node& node) {
    const Rect rect = node.LocalRect();
    const Button* button = Running<Button>(node);
    if (!button) return rect;
    const Vec2 growth = glm::max(button->leastTapSize - rect.Size(), Vec2(0)) / 2.0f;
    return {rect.min - growth, rect.max + growth};
}

std::vector<Node*> Raycast(Vec2 screenPoint) {
    std::vector<Node*> hits;
    VisitHits(screenPoint, [&hits](Node& node) {
        hits.push_back(&node);
        return false;
    });
    return hits;
}

Node* TopmostAt(Vec2 screenPoint) {
    Node* topmost = nullptr;
    VisitHits(screenPoint, [&topmost](Node& node) {
        topmost = &node;
        return true;
    });
    return topmost;
}

Node* PressTargetAt(Vec2 screenPoint) {
    return HandlerOf<PressHandler>(TopmostAt(screenPoint));
}

bool IsClicking() {
    return RunLocal<Gesture>().IsClicking();
}

Vec2 ClickPosition() {
    return RunLocal<Gesture>().Position();
}

bool TakesTapAt(Vec2 screenPoint) {
    return !RunLocal<LastTap>().Refuses(screenPoint);
}

Node* Selected() {
    Node* node = RunLocal<Selection>().node;
    return node && node->IsActiveInTree() && !node->IsDoomed() ? node : nullptr;
}

void Select(Node* node) {
    RunLocal<Selection>().node = node;
}

void Dispatch() {
    RunLocal<LastTap>().Watch();
    Gesture& gesture = RunLocal<Gesture>();
    const std::optional<Touch> touch = Input::FirstTouch();
    if (!touch || touch->phase == TouchPhase::Canceled || gesture.IsFrozenOut()) gesture.End(false);
    if (touch) {
        if (touch->phase == TouchPhase::Began) gesture.Begin(touch->position);
        gesture.Move(touch->position);
        if (touch->phase == TouchPhase::Ended) gesture.End(true);
    }
    if (Input::Wheel() != 0) {
        Tell(HandlerOf<WheelHandler>(TopmostAt(Input::PointerPosition())), &WheelHandler::OnWheel, Input::Wheel());
    }
}

}  // namespace frellow::Pointer
