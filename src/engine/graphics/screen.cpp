/*
 * Keeps one surface size for each run and converts between nodes and screen pixels. The
 * conversions all build on WorldToScreen, which chooses the view, so there and back agree.
 */
#include "engine/graphics/screen.h"

#include "engine/core/run_local.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

namespace frellow::Screen {
namespace {

struct Surface {
    glm::ivec2 size{1, 1};
    Signal<> resized;
};

}  // namespace

Vec2 Size() {
    return RunLocal<Surface>().size;
}

float Aspect() {
    return Size().x / Size().y;
}

void Resize(glm::ivec2 size) {
    Surface& surface = RunLocal<Surface>();
    // The size starts at 1 by 1 and stays positive, so Aspect never divides by zero.
    if (size == surface.size || size.x <= 0 || size.y <= 0) return;
    surface.size = size;
    surface.resized.Emit();
}

Signal<>& Resized() {
    return RunLocal<Surface>().resized;
}

Affine WorldToScreen(const Node& node) {
    // Without a main camera, nodes outside a canvas use the canvas view too.
    const Camera* camera = node.GetInParents<Canvas>() ? nullptr : Camera::Main();
    return camera ? camera->View() : Canvas::View();
}

Vec2 PositionOf(const Node& node) {
    return WorldToScreen(node).Point(Vec2(node.Position()));
}

Rect RectOf(const Node& node) {
    return (WorldToScreen(node) * node.ToWorld()).Bounds(node.LocalRect());
}

Vec3 ToWorldOf(const Node& node, Vec2 screenPoint) {
    return {WorldToScreen(node).Inverse().Point(screenPoint), node.Position().z};
}

Vec2 ToLocalOf(const Node& node, Vec2 screenPoint) {
    return node.ToWorld().Inverse().Point(ToWorldOf(node, screenPoint));
}

}  // namespace frellow::Screen
