#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace frellow {

/// Pixels in memory: rows from the top, four bytes each, RGBA with straight alpha.
struct Bitmap {
    static constexpr int kChannels = 4;

    glm::ivec2 size{};
    std::vector<std::uint8_t> pixels;

    static Bitmap Clear(glm::ivec2 size);

    /// Reads PNG or JPEG; nothing when the bytes are neither or the picture is unreasonably large.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;

    /// The bytes in a row.
    int Pitch() const { return size.x * kChannels; }

    /// The four bytes of one pixel.
    std::uint8_t* At(int x, int y) { return pixels.data() + y * Pitch() + x * kChannels; }
    const std::uint8_t* At(int x, int y) const { return pixels.data() + y * Pitch() + x * kChannels; }

    bool operator==(const Bitmap&) const = default;
};

}  // namespace frellow
