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

// A touch goes to the topmost graphic that catches it, and from there up the tree to the first node with a running
// component that has the interface in question. Every such component of that node gets the call.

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
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Turns the input into calls on the interface.
namespace Pointer {

/// The nodes whose graphics catch a touch at this point, topmost first.
std::vector<Node*> Raycast(Vec2 screenPoint);

/// The first of them, or null.
Node* TopmostAt(Vec2 screenPoint);

/// The node that has the keyboard, or null.
Node* Selected();
void Select(Node* node);

/// The engine calls this once a frame, before the components.
void Dispatch();

}  // namespace Pointer

}  // namespace frellow
