#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace frellow {
class Node;
}

/// The surface that the game is drawn on, in pixels from the top left, whether or not a window shows it.
namespace frellow::Screen {

Vec2 Size();
float Aspect();
void Resize(glm::ivec2 size);
Signal<>& Resized();

/// Maps the world that `node` lives in to the screen: its canvas, or else the view of the main camera.
Affine WorldToScreen(const Node& node);

Vec2 PositionOf(const Node& node);
Rect RectOf(const Node& node);

/// A screen point in the world that `node` lives in, at the node's own depth. With PositionOf, it carries a point
/// from the table to a canvas and back.
Vec3 ToWorldOf(const Node& node, Vec2 screenPoint);
Vec2 ToLocalOf(const Node& node, Vec2 screenPoint);

}  // namespace frellow::Screen
