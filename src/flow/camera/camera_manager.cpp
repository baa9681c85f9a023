/*
 * Applies the size and height of the preset whose ratio is nearest the screen's, and leaves the
 * camera alone when none is near enough.
 */
#include "flow/camera/camera_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/node.h"

namespace frellow {

void CameraManager::ApplyPreset() const {
    constexpr float kTolerance = 0.1f;
    const auto distance = [](const CameraPreset& preset) { return std::abs(preset.GetRatio() - Screen::Aspect()); };
    const auto closest = std::ranges::min_element(cameraPresets, {}, distance);
    // Without presets `closest` is the end, which must be tested before it is read.
    if (closest == cameraPresets.end() || distance(*closest) > kTolerance) return;

    GetNode().Get<Camera>()->orthographicSize = closest->size;
    const Vec3 position = GetNode().Position();
    GetNode().SetPosition({position.x, closest->yPosition, position.z});
}

}  // namespace frellow
