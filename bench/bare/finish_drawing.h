#pragma once

#include <SDL.h>

namespace frellow {

/// Waits until all that was submitted has become pixels, by reading one of them.
inline void FinishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

}  // namespace frellow
