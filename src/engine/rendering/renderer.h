#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/object.h"
#include "engine/graphics/bitmap.h"
#include "engine/rendering/draw_list.h"
#include "engine/rendering/scene_walk.h"

struct SDL_Window;

namespace frellow {

/// Turns the tree into pixels through SDL. A run has at most one: its window's, or one that needs no display.
class Renderer final : public Object {
public:
    /// Null in a run that has not needed to draw.
    static Renderer* Current();

    /// The current one, or else a new one without a display that lasts for the run. Throws when none can be made.
    static Renderer& Require();

    /// From now on a camera's capture requires a renderer. Until then it stays blank in a run that has none.
    static void RequireForCaptures();

    /// The one that draws a capture, or null.
    static Renderer* ForCapture();

    /// Whether a window that someone can see shows the run, so that no frame may be held up.
    static bool IsOnDisplay();

    /// The window must outlive it. Throws when nothing can draw there.
    explicit Renderer(SDL_Window& window);
    ~Renderer() override;

    /// Shows this frame in the window, unless it looks like the last one. Gives the number of draw calls.
    int Present();

    /// Makes the next Present draw in any case, as the window has lost its picture.
    void Invalidate() { isStale_ = true; }

    /// Hands a texture to the graphics card now, so that the frame that first draws it need not.
    void Preload(Texture& texture);

    /// Forgets every copy of a texture, as the graphics card has.
    void ReloadTextures();

    /// Lets the cameras that have targets draw this frame. Present does this itself.
    void DrawTargets();
    void DrawInto(Texture& target, const Camera& camera, bool clears);

    /// The screen as it is now.
    Bitmap Screenshot();

    /// Throws Files::Error.
    void SaveScreenshot(const std::filesystem::path& pngFile);

    /// What has been drawn into a render target.
    Bitmap Read(const Texture& target);

private:
    class Device;

    std::unique_ptr<Device> device_;
    SceneWalk walk_;
    DrawList list_;
    DrawList presented_;
    bool isStale_ = true;
};

}  // namespace frellow
