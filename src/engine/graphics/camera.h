#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace frellow {

class Texture;

/// An orthographic view, centred on its node, of the graphics that are under no canvas. It draws them by sort order
/// and then from far to near. Running cameras draw in order of depth.
class Camera final : public Component {
public:
    /// The running camera of the lowest depth that draws to the screen, or null.
    static Camera* Main();

    /// The running cameras in order of depth. Valid until the next call.
    static const std::vector<Camera*>& Sorted();

    /// For the screen, or for the target when there is one.
    float Aspect() const;
    Affine View() const;

    /// Maps the world to the pixels of a surface of this size.
    Affine ViewOnto(Vec2 surface) const;
    Vec2 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point, float z = 0) const;

    /// Draws once into a new texture of this size, running or not. It is blank where nothing can draw.
    std::shared_ptr<Texture> Capture(glm::ivec2 size) const;

    /// Half the height of the view, in world units.
    float orthographicSize = 960;
    int depth = 0;
    std::uint32_t layerMask = ~0u;

    /// Drawn into in place of the screen. Without `clearsTarget` it keeps every earlier frame.
    std::shared_ptr<Texture> target;
    bool clearsTarget = true;

private:
    Vec2 SurfaceSize() const;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace frellow
