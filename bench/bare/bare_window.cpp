/*
 * Draws a kept list of triangle batches through SDL's renderer. Textures and batches are handed
 * over first, and each Present then draws the same picture again, in the order in which the
 * batches were added.
 */
#include "bench/bare/bare_window.h"

#include <stdexcept>
#include <utility>

namespace frellow {

BareWindow::BareWindow(int width, int height) {
    // Both pointers start as null, so a failure at either step falls through to the one throw
    // below, with SDL's last error as its text.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) window_ = SDL_CreateWindow("Bare", 0, 0, width, height, 0);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) throw std::runtime_error(SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

BareWindow::~BareWindow() {
    // The renderer takes its textures with it, so none is destroyed by hand.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Texture* BareWindow::AddTexture(int width, int height, const void* pixels) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // The pitch is in bytes, 4 for each pixel of a row.
    SDL_UpdateTexture(texture, nullptr, pixels, width * SDL_BYTESPERPIXEL(SDL_PIXELFORMAT_RGBA32));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void BareWindow::AddBatch(SDL_Texture* texture, std::vector<SDL_Vertex> vertices, std::vector<int> indices) {
    batches_.push_back({texture, std::move(vertices), std::move(indices)});
}

void BareWindow::Present() {
    SDL_RenderClear(renderer_);
    for (const auto& [texture, vertices, indices] : batches_) {
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace frellow
