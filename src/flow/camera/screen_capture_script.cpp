#include "flow/camera/screen_capture_script.h"

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/files/files.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "foundation/core/fb_utils.h"

namespace frellow {
namespace {

constexpr float kLongSide = 1024;

struct LastCapture {
    Sprite tempSprite;
    std::string cacheLevelName;
};

Rect BoundsOf(const Node& table) {
    std::optional<Rect> bounds;
    for (const Graphic* graphic : table.GetAllInChildren<Graphic>()) {
        const Node& node = graphic->GetNode();
        if (!graphic->IsRunning() || node.GetInParents<Canvas>()) continue;
        bounds = bounds.value_or(node.WorldRect()).Union(node.WorldRect());
    }
    if (!bounds || bounds->IsEmpty()) throw std::runtime_error("There is nothing on the table to capture.");
    return *bounds;
}

glm::ivec2 PictureSize(Vec2 tableSize) {
    const Vec2 size = tableSize * kLongSide / std::max(tableSize.x, tableSize.y);
    return {std::max(std::lrint(size.x), 1L), std::max(std::lrint(size.y), 1L)};
}

glm::ivec2 CornerOfMiddle(glm::ivec2 whole, glm::ivec2 size) {
    return (whole - size) / 2;
}

}  // namespace

void ScreenCaptureScript::Build() {
    screenshotCamera = GetNode().AddChild("Screenshot Camera").SetActive(false).Add<Camera>();
}

Sprite ScreenCaptureScript::GetCurrentLevelScreenShot() {
    return RunLocal<LastCapture>().tempSprite;
}

Bitmap ScreenCaptureScript::ReadPixels(const Sprite& capture) {
    const Bitmap whole = capture.texture->ReadPixels();
    const glm::ivec2 size(capture.size);
    const glm::ivec2 corner = CornerOfMiddle(whole.size, size);
    Bitmap middle = Bitmap::Clear(size);
    for (int y = 0; y < size.y; ++y) std::copy_n(whole.At(corner.x, corner.y + y), middle.Pitch(), middle.At(0, y));
    return middle;
}

void ScreenCaptureScript::SaveTextureAsPNG(const Texture& texture, const std::filesystem::path& fullPath) {
    const std::string bytes = texture.ReadPixels().EncodePng();
    Files::Replace(fullPath, bytes);
    Log::Info("{}Kb was saved as: {}", bytes.size() / 1024, fullPath.string());
}

void ScreenCaptureScript::TakeScreenShot(const std::string& levelName) {
    LastCapture& last = RunLocal<LastCapture>();
    if (levelName != last.cacheLevelName || !last.tempSprite) NewScreenCapture();
    last.cacheLevelName = levelName;
}

Sprite ScreenCaptureScript::NewScreenCapture() {
    const Rect bounds = BoundsOf(*table);
    const Vec3 centre(bounds.Center(), 0);
    if (decor) decor->SetActive(true).SetPosition(centre).SetSize(bounds.Size());
    screenshotCamera->GetNode().SetPosition(centre);
    const glm::ivec2 size = PictureSize(bounds.Size());
    // SDL keeps the last render target of each size alive for good, and tables differ in shape from level to level,
    // so every picture is cut from a square target of the same size: one such target is all that a run keeps.
    const glm::ivec2 target(static_cast<int>(kLongSide));
    screenshotCamera->orthographicSize = bounds.Size().y / 2 * Vec2(target).y / Vec2(size).y;
    // The picture stays with the graphics card until it is shared, as reading it back would hold up the frame.
    std::shared_ptr<Texture> picture = screenshotCamera->Capture(target);
    FBUtils::SetActiveEx(decor, false);
    const Vec2 corner(CornerOfMiddle(target, size));
    const Rect uv{corner / Vec2(target), (corner + Vec2(size)) / Vec2(target)};
    return RunLocal<LastCapture>().tempSprite = Sprite{.texture = std::move(picture), .uv = uv, .size = size};
}

}  // namespace frellow
