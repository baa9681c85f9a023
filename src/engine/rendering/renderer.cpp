/*
 * Turns draw lists into SDL calls, for the window, for camera targets and for captures. Present
 * and Screenshot first draw the cameras that have targets, since the screen may show those
 * textures, and then paint the screen into the same list. Constructing a renderer makes it the
 * current one, and Require opens an offscreen one when there is none. Device owns the SDL side and
 * makes the window the render target again after a draw or read.
 */
#include "engine/rendering/renderer.h"

#include <optional>
#include <utility>

#include "engine/core/run_local.h"
#include "engine/files/files.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sdl.h"
#include "engine/rendering/texture_cache.h"

namespace frellow {
namespace {

struct CurrentRenderer {
    Ref<Renderer> renderer;
    // Lets ForCapture open an offscreen renderer when there is no current one, where it would
    // otherwise give null.
    bool isRequiredForCaptures = false;
    bool isOffscreen = false;
};

/// A renderer on a window that no display shows.
class Offscreen {
public:
    Offscreen() {
        // SDL picks its video driver as the subsystem starts, so the hints are set just for that
        // and reset after it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        video_.emplace(SDL_INIT_VIDEO, "Cannot draw without a display");
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);

        const glm::ivec2 size = Screen::Size();
        window_.reset(SDL_CreateWindow("", 0, 0, size.x, size.y, 0));
        if (!window_) Sdl::Fail("Cannot draw without a display");
        renderer_.emplace(*window_);
        RunLocal<CurrentRenderer>().isOffscreen = true;
    }

private:
    // Destroyed in reverse order: the renderer before its window, and both before video shuts
    // down.
    std::optional<Sdl::Subsystem> video_;
    Sdl::Window window_;
    std::optional<Renderer> renderer_;
};

SDL_Color ToBytes(Color color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every channel.
    const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, 1};
}

// Divides colour by alpha: 64 at alpha 128 becomes 127. Alpha 0 would divide by zero and 255
// changes nothing, so both are skipped, and a channel that exceeds its alpha stops at 255.
void Unpremultiply(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
        const int alpha = bitmap.pixels[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            bitmap.pixels[channel] = std::min(bitmap.pixels[channel] * 255 / alpha, 255);
        }
    }
}

SDL_Renderer* OpenDevice(SDL_Window& window) {
    SDL_Renderer* device = SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!device) Sdl::Fail("Cannot draw in the window");
    SDL_RenderSetVSync(device, 1);
    // For shapes without a texture; a textured one blends by the mode of its texture.
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
    return device;
}

}  // namespace

/// SDL's renderer, and the textures that it holds.
class Renderer::Device {
public:
    explicit Device(SDL_Window& window) : sdl_(OpenDevice(window)), textures_(*sdl_) {}

    /// Draws into the target, or without one into the window, over the background when there is one.
    void Draw(const DrawList& list, Texture* target, std::optional<Color> background) {
        SDL_Texture* surface = target ? textures_.Get(*target) : nullptr;
        // To SDL a null target means the window, so without this the picture would land there.
        if (target && !surface) return;
        SDL_SetRenderTarget(sdl_.get(), surface);
        if (background) {
            const SDL_Color color = ToBytes(*background);
            SDL_SetRenderDrawColor(sdl_.get(), color.r, color.g, color.b, color.a);
            SDL_RenderClear(sdl_.get());
        }
        for (const DrawList::Batch& batch : list.Batches()) Submit(batch);
        SDL_SetRenderTarget(sdl_.get(), nullptr);
    }

    void Present() { SDL_RenderPresent(sdl_.get()); }

    Bitmap Read(const Texture& target) {
        Bitmap bitmap = Bitmap::Clear(target.Size());
        if (SDL_Texture* surface = textures_.Find(target)) {
            SDL_SetRenderTarget(sdl_.get(), surface);
            SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.Pitch());
            SDL_SetRenderTarget(sdl_.get(), nullptr);
        }
        // Blending into a clear target leaves its colours multiplied by alpha.
        Unpremultiply(bitmap);
        return bitmap;
    }

    TextureCache& Textures() { return textures_; }

private:
    void Submit(const DrawList::Batch& batch) {
        SDL_Texture* texture = batch.texture ? textures_.Get(*batch.texture) : nullptr;
        // Given null, SDL would fill the shapes with their plain vertex colours.
        if (batch.texture && !texture) return;
        // The pixels of a render target already carry their alpha, so a tint must too: white at
        // half alpha becomes 0.5 in all four channels.
        const bool isPremultiplied = batch.texture && batch.texture->IsRenderTarget();
        vertices_.clear();
        for (const auto& [position, uv, color] : batch.vertices) {
            // SDL rejects a whole batch for one texture coordinate outside 0 to 1, so even a
            // rounding error has to be clamped.
            vertices_.push_back({{position.x, position.y},
                                 ToBytes(isPremultiplied ? Premultiplied(color) : color),
                                 {Clamp01(uv.x), Clamp01(uv.y)}});
        }
        SDL_RenderGeometry(sdl_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
    }

    // Declared before textures_, which is built on it and must be destroyed first.
    Sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> sdl_;
    TextureCache textures_;
    std::vector<SDL_Vertex> vertices_;
};

Renderer* Renderer::Current() {
    return RunLocal<CurrentRenderer>().renderer;
}

Renderer& Renderer::Require() {
    // Called for its effect: building Offscreen constructs a Renderer, which registers itself as
    // the current one.
    if (!Current()) RunLocal<Offscreen>();
    return *RunLocal<CurrentRenderer>().renderer;
}

void Renderer::RequireForCaptures() {
    RunLocal<CurrentRenderer>().isRequiredForCaptures = true;
}

Renderer* Renderer::ForCapture() {
    return RunLocal<CurrentRenderer>().isRequiredForCaptures ? &Require() : Current();
}

bool Renderer::IsOnDisplay() {
    return Current() && !RunLocal<CurrentRenderer>().isOffscreen;
}

Renderer::Renderer(SDL_Window& window) : device_(std::make_unique<Device>(window)) {
    RunLocal<CurrentRenderer>().renderer = this;
}

Renderer::~Renderer() = default;

// Returns the number of batches drawn, or 0 when the picture equals the last one and nothing goes
// to the window.
int Renderer::Present() {
    DrawTargets();
    SceneWalk::Paint(walk_.OfScreen(), list_);
    if (!std::exchange(isStale_, false) && list_ == presented_) return 0;

    // presented_ keeps this picture for the next comparison, and list_ takes over the old one's
    // room.
    std::swap(list_, presented_);
    device_->Draw(presented_, nullptr, kBlack);
    device_->Present();
    device_->Textures().Trim();
    return static_cast<int>(presented_.Batches().size());
}

void Renderer::Preload(Texture& texture) {
    device_->Textures().Get(texture);
}

void Renderer::ReloadTextures() {
    device_->Textures().Clear();
    Invalidate();
}

void Renderer::DrawTargets() {
    // By index, since a graphic that is drawn may ask for the cameras too.
    for (std::size_t i = 0; i < Camera::Sorted().size(); ++i) {
        const Camera& camera = *Camera::Sorted()[i];
        if (camera.target) DrawInto(*camera.target, camera, camera.clearsTarget);
    }
}

void Renderer::DrawInto(Texture& target, const Camera& camera, bool clears) {
    SceneWalk::Paint(walk_.OfCamera(camera, target.Size()), list_);
    device_->Draw(list_, &target, clears ? std::optional(kClear) : std::nullopt);
    // Lists compare textures by identity, so new pixels in a target would not make Present redraw
    // by themselves.
    Invalidate();
}

Bitmap Renderer::Screenshot() {
    DrawTargets();

    // Text counts as zooming until it has been painted twice at one size.
    for (int pass = 0; pass < 2; ++pass) SceneWalk::Paint(walk_.OfScreen(), list_);
    // Drawing into a texture leaves presented_ alone, so it still matches what the window shows.
    const std::shared_ptr<Texture> picture = Texture::RenderTarget(Screen::Size());
    device_->Draw(list_, picture.get(), kBlack);
    device_->Textures().Trim();
    return Read(*picture);
}

void Renderer::SaveScreenshot(const std::filesystem::path& pngFile) {
    Files::Replace(std::filesystem::absolute(pngFile), Screenshot().EncodePng());
}

Bitmap Renderer::Read(const Texture& target) {
    return device_->Read(target);
}

}  // namespace frellow
