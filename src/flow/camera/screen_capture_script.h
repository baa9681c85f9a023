#pragma once

#include <filesystem>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace frellow {

/// Marks the card area, and takes pictures of the table for the player to share. The last one lasts the whole run.
class ScreenCaptureScript final : public Component {
public:
    /// Empty before the first capture. A capture is part of a texture that only the graphics card holds.
    static Sprite GetCurrentLevelScreenShot();
    /// A capture's pixels, which take a while to come back from the graphics card.
    static Bitmap ReadPixels(const Sprite& capture);
    /// Throws Files::Error.
    static void SaveTextureAsPNG(const Texture& texture, const std::filesystem::path& fullPath);

    /// Captures unless the last picture taken this way has the same name.
    void TakeScreenShot(const std::string& levelName);
    Sprite Capture() { return NewScreenCapture(); }
    Sprite NewScreenCapture();

    /// At the bottom and at the top of the card area.
    Ref<Node> captureStartTransform;
    Ref<Node> captureEndTransform;
    /// A capture frames everything under it that cameras draw.
    Ref<Node> table;
    /// Optional, and not under `table`: it is shown only in captures, which it fills.
    Ref<Node> decor;

private:
    void Build() override;

    Ref<Camera> screenshotCamera;
};

}  // namespace frellow
