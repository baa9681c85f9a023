#include "engine/graphics/sdl.h"

#include <stdexcept>

#include <fmt/core.h>

#ifdef __SANITIZE_ADDRESS__
// SDL unloads the graphics driver when it stops, and what the driver's statics hold would then be reported as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// SDL does not free the error that it gets on a machine without a session bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace frellow::Sdl {

void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Surface View(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.size.x,
                                                      bitmap.size.y, 8 * Bitmap::kChannels, bitmap.Pitch(),
                                                      SDL_PIXELFORMAT_RGBA32));
}

Subsystem::Subsystem(Uint32 flag, std::string_view failure) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) Fail(failure);
}

Subsystem::~Subsystem() {
    SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace frellow::Sdl
