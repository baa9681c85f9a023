#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace frellow {

/// Pixels in memory: rows from the top, four bytes each, RGBA with straight alpha.
struct Bitmap {
    glm::ivec2 size{};
    std::vector<std::uint8_t> pixels;

    /// Reads PNG or JPEG; nothing when the bytes are neither or the picture is unreasonably large.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
};

/// A picture that can be drawn. It costs nothing until it first is, so a run without a renderer loads no pixels.
class Texture {
public:
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);

    /// A clear texture for a camera to draw into.
    static std::shared_ptr<Texture> RenderTarget(glm::ivec2 size);

    glm::ivec2 Size() const;
    Bitmap ReadPixels() const;
};

/// A part of a texture, with the size it was drawn for. Cheap to copy; an empty one stands for no picture.
struct Sprite {
    /// "atlas/name", as baked from assets/art. An unknown name logs an error and gives an empty sprite.
    static Sprite Named(std::string_view name);
    static bool Exists(std::string_view name);

    /// All of a texture, at one unit a pixel.
    static Sprite Of(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite& other) const { return texture == other.texture && uv == other.uv; }

    std::shared_ptr<Texture> texture;
    Rect uv;
    Vec2 size{};

    /// The margins that keep their size when the sprite is stretched.
    Insets border;
};

}  // namespace frellow
