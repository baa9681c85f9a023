#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace frellow {

/// One touch as the interface sees it. Points are screen pixels from the top left.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
};

// A node under a canvas catches touches in its rectangle while a graphic of it is a ray-cast target or a component of
// it hears presses or drags. A touch goes to the topmost such node, and from there up the tree to the first node with
// a running component that has the interface in question. Every such component of that node gets the call.

/// Hears presses. A press that turns into a drag of something else is released without a click.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

    /// After OnPointerUp, when the release was still over the node.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Hears a touch once it has moved far enough to be no tap.
class DragHandler {
public:
    /// When the touch lands, whether or not it goes on to drag.
    virtual void OnTouched(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Hears the mouse wheel over the node, in notches.
class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Turns the input into calls on the interface.
namespace Pointer {

/// Where the node catches touches, in its own units: its rectangle, or the larger tap area of its button.
Rect TouchRect(const Node& node);

/// The nodes that catch a touch at this point, topmost first. While the application is paused, only nodes that run
/// while paused do.
std::vector<Node*> Raycast(Vec2 screenPoint);

/// The first of them, or null.
Node* TopmostAt(Vec2 screenPoint);

/// The node whose press handlers a tap at this point would reach, or null.
Node* PressTargetAt(Vec2 screenPoint);

/// Whether the handlers of a click are running now, so that what they do is the player's own doing.
bool IsClicking();

/// Where that click landed, in screen pixels.
Vec2 ClickPosition();

/// Whether a touch here would be taken. What has come under the point of the last tap less than a moment ago, such as
/// the popup that the tap opened or uncovered, takes no tap near that point: the finger meant it for what was there.
bool TakesTapAt(Vec2 screenPoint);

/// The node that has the keyboard, or null. It loses it to a touch anywhere else.
Node* Selected();
void Select(Node* node);

/// The engine calls this once a frame, before the components.
void Dispatch();

}  // namespace Pointer

}  // namespace frellow
