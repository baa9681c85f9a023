#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/graphics/bitmap.h"

/// Ownership of SDL's objects. Only for the engine's own source files.
namespace frellow::Sdl {

/// A deleter that calls the given function of SDL.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Window = Handle<SDL_Window, SDL_DestroyWindow>;

/// Throws with `what` and SDL's own account of the last failure.
[[noreturn]] void Fail(std::string_view what);

/// A surface to read the bitmap through, valid while the bitmap is.
Surface View(const Bitmap& bitmap);

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    /// Fails with `failure` when it does not start.
    Subsystem(Uint32 flag, std::string_view failure);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

private:
    Uint32 flag_;
};

}  // namespace frellow::Sdl
