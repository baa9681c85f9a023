#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace frellow {

/// How the camera starts on screens of one shape.
struct CameraPreset {
    /// Half the height of the view.
    float size = 0;
    float yPosition = 0;
    float width = 0;
    float height = 0;

    float GetRatio() const { return width / height; }
};

/// Sets the camera of its node to the preset that is closest to the screen's shape, if any is close.
class CameraManager final : public Component {
public:
    void ApplyPreset() const;

    std::vector<CameraPreset> cameraPresets;

private:
    void OnFirstFrame() override { ApplyPreset(); }
};

}  // namespace frellow
