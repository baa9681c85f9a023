#include <cstdint>

#include "bench/bare/bare_window.h"

/// Opens a window of the game's size, fills it with one textured quad, and ends.
int main() {
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    constexpr std::uint8_t kFelt[] = {20, 110, 70, 255};
    constexpr SDL_Color kWhite{255, 255, 255, 255};

    frellow::BareWindow window(kWidth, kHeight);
    window.AddBatch(window.AddTexture(1, 1, kFelt),
                    {{{0, 0}, kWhite, {0, 0}},
                     {{kWidth, 0}, kWhite, {1, 0}},
                     {{kWidth, kHeight}, kWhite, {1, 1}},
                     {{0, kHeight}, kWhite, {0, 1}}},
                    {0, 1, 2, 0, 2, 3});
    window.Present();
}
