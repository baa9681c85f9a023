#pragma once

#include <vector>

#include <SDL.h>

namespace frellow {

/// The least that SDL needs to show textured triangles. It shares no code with the game, whose yardstick it is.
class BareWindow {
public:
    /// Throws when there is nothing to draw with.
    BareWindow(int width, int height);
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;
    ~BareWindow();

    /// The pixels are RGBA. The texture lasts as long as the window.
    SDL_Texture* AddTexture(int width, int height, const void* pixels);

    /// Adds one draw call to the picture.
    void AddBatch(SDL_Texture* texture, std::vector<SDL_Vertex> vertices, std::vector<int> indices);
    void Present();

    SDL_Window& Handle() const { return *window_; }

private:
    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Batch> batches_;
};

}  // namespace frellow
