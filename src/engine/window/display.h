#pragma once

#include "engine/graphics/sdl.h"
#include "engine/window/window.h"

namespace frellow {

/// The connection to the desktop, and the window on it.
class Display {
public:
    /// Throws when there is no display.
    explicit Display(const WindowSettings& settings);

    SDL_Window& Handle() const { return *window_; }
    glm::ivec2 SizeInPixels() const;

    /// Events come in the desktop's points, of which a dense screen has fewer than pixels.
    Vec2 ToPixels(int x, int y) const;

private:
    std::optional<Sdl::Subsystem> video_;
    Sdl::Window window_;
};

}  // namespace frellow
