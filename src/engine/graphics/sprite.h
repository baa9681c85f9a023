#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

namespace frellow {

/// A part of a texture, with the size it was drawn for. Cheap to copy; an empty one stands for no picture.
struct Sprite {
    /// "atlas/name", as baked from assets/art. An unknown name logs an error and gives an empty sprite.
    static Sprite Named(std::string_view name);
    static bool Exists(std::string_view name);
    /// Every sprite of an atlas with its name, in the order of the atlas's index. None for an unknown atlas.
    static std::vector<std::pair<std::string, Sprite>> AllIn(std::string_view atlas);

    /// All of a texture, at one unit a pixel.
    static Sprite Of(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite& other) const { return texture == other.texture && uv == other.uv; }

    std::shared_ptr<Texture> texture;

    /// In shares of the texture, from its top left.
    Rect uv;
    Vec2 size{};

    /// The margins that keep their size when the sprite is stretched.
    Insets border;
};

}  // namespace frellow
