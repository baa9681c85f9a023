/*
 * Keeps the enabled cameras of a run and works out how each maps the world to pixels. OnEnable and
 * OnDisable maintain the list, from which Sorted and Main pick the running ones. The conversions
 * between world and screen all rest on ViewOnto.
 */
#include "engine/graphics/camera.h"

#include "engine/core/run_local.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/node.h"

namespace frellow {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> enabled;
    std::vector<Camera*> sorted;
};

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Sorted();
    const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
    return first == cameras.end() ? nullptr : *first;
}

const std::vector<Camera*>& Camera::Sorted() {
    auto& [enabled, sorted] = RunLocal<Cameras>();
    // The vector is shared and rebuilt by each call, and Main calls this too.
    sorted.clear();
    for (Camera* camera : enabled) {
        if (!camera || !camera->IsRunning()) continue;
        // Cameras of equal depth stay in the order in which they were enabled.
        sorted.insert(std::ranges::upper_bound(sorted, camera->depth, {}, &Camera::depth), camera);
    }
    return sorted;
}

float Camera::Aspect() const {
    const Vec2 surface = SurfaceSize();
    return surface.x / surface.y;
}

Affine Camera::View() const {
    return ViewOnto(SurfaceSize());
}

Affine Camera::ViewOnto(Vec2 surface) const {
    // On 540 by 960 pixels with the default size this is 0.5, so a point 100 units right of and
    // 200 above an unturned camera lands on pixel (320, 380).
    const float pixelsPerUnit = surface.y / (2 * orthographicSize);
    const Affine projection{.x{pixelsPerUnit, 0, 0}, .y{0, -pixelsPerUnit, 0}, .origin{surface / 2.0f, 0}};
    // The node's scale is left out, so it does not zoom the view.
    const Affine eye = Affine::From({Vec2(GetNode().Position()), 0}, {0, 0, GetNode().WorldAngle()}, Vec3(1));
    return projection * eye.Inverse();
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    return View().Point(Vec2(point));
}

Vec3 Camera::ScreenToWorld(Vec2 point, float z) const {
    return {View().Inverse().Point(point), z};
}

std::shared_ptr<Texture> Camera::Capture(glm::ivec2 size) const {
    std::shared_ptr<Texture> picture = Texture::RenderTarget(size);
    if (Renderer* renderer = Renderer::ForCapture()) renderer->DrawInto(*picture, *this, true);
    return picture;
}

Vec2 Camera::SurfaceSize() const {
    return target ? Vec2(target->Size()) : Screen::Size();
}

void Camera::OnEnable() {
    RunLocal<Cameras>().enabled.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(RunLocal<Cameras>().enabled, [this](const Camera* camera) { return !camera || camera == this; });
}

}  // namespace frellow
