#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/sdl.h"
#include "engine/graphics/texture.h"

namespace frellow {

/// The graphics card's copies of textures. Each is made when it is first drawn and goes with its texture; resources,
/// which can be read again, also go when they have not been drawn lately and take up too much room.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& device);

    /// Up to date, and valid until Trim. Null, after one error in the log, when the texture cannot be had.
    SDL_Texture* Get(Texture& texture);

    /// Null when it has never been drawn or drawn into.
    SDL_Texture* Find(const Texture& texture);

    /// Call after each picture; what that used is kept.
    void Trim();
    void Clear() { entries_.clear(); }

private:
    using Copy = Sdl::Handle<SDL_Texture, SDL_DestroyTexture>;

    struct Entry {
        std::weak_ptr<Texture> texture;
        Copy copy;

        /// 0 for what cannot be read again.
        std::size_t reloadableBytes = 0;
        std::int64_t lastUse = 0;
    };

    Entry* EntryOf(const Texture& texture);
    Copy Upload(Texture& texture);
    void PrepareTarget(SDL_Texture* target);

    SDL_Renderer& device_;

    /// One for each texture that is alive and has been drawn. Resources that the last picture did not use go once the
    /// newer ones pass 50 MB, and the rest go with their textures.
    std::vector<Entry> entries_;
    std::int64_t picture_ = 0;
};

}  // namespace frellow
