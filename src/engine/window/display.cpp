/*
 * Opens the video subsystem and a hidden window, and converts between the window's points and its
 * pixels. The constructor's order matters: the driver is chosen and the hints are set before SDL
 * starts, and the window needs SDL running.
 */
#include "engine/window/display.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/graphics/sprite.h"

namespace frellow {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr glm::ivec2 kShape{9, 16};

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return value && *value;
}

/// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
void ChooseDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
}

glm::ivec2 SizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return EngineSettings().screenSize;
    const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / Vec2(kShape);
    // The largest whole multiple of 9 by 16 that fits. On a usable 1920 by 1080 the room is 192
    // and 60.75 multiples, so 60 are taken and the window is 540 by 960.
    return kShape * static_cast<int>(std::min(room.x, room.y));
}

void SetIcon(SDL_Window& window, const Sprite& icon) {
    const Bitmap page = icon.texture->ReadPixels();
    // The sprite's uv are fractions of its page. Adding 0.5 rounds to the nearest pixel, as the
    // conversion to int cuts off.
    const glm::ivec2 corner = icon.uv.min * Vec2(page.size) + 0.5f;
    Bitmap picture = Bitmap::Clear(icon.uv.Size() * Vec2(page.size) + 0.5f);
    for (int y = 0; y < picture.size.y; ++y) {
        // Copied row by row, because a row of the page may be longer than one of the icon.
        std::copy_n(page.At(corner.x, corner.y + y), picture.Pitch(), picture.At(0, y));
    }
    SDL_SetWindowIcon(&window, Sdl::View(picture).get());
}

}  // namespace

Display::Display(const WindowSettings& settings) {
    ChooseDriver();
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    video_.emplace(SDL_INIT_VIDEO, "Cannot open the display");

    const glm::ivec2 size = settings.size ? *settings.size : SizeForDisplay();
    window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Sdl::Fail("Cannot open a window");
    // A size asked for below the smallest becomes the minimum itself, so the window is not forced
    // larger.
    SDL_SetWindowMinimumSize(window_.get(), std::min(size.x, kSmallestSize.x), std::min(size.y, kSmallestSize.y));
    if (Sprite::Exists(settings.icon)) SetIcon(*window_, Sprite::Named(settings.icon));
}

glm::ivec2 Display::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Display::ToPixels(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    // In a window of 540 points and 1080 pixels across, x = 10 becomes 20.
    return Vec2(x, y) * Vec2(SizeInPixels()) / Vec2(points);
}

}  // namespace frellow
