/*
 * Pairs each engine texture with an SDL texture, made on the first Get and patched when part of
 * the bitmap has changed. Entries hold weak references, so the cache never keeps a texture alive.
 * Get stamps an entry with the number of the current picture, and Trim reads those stamps to
 * decide what may go before it starts the next number.
 */
#include "engine/rendering/texture_cache.h"

#include <utility>

#include <malloc.h>

#include "engine/core/log.h"
#include "engine/graphics/page_file.h"

namespace frellow {
namespace {

constexpr std::size_t kResourceBudgetBytes = 50 << 20;
constexpr int kOwnMappingBytes = 1 << 20;
constexpr int kStripRows = 64;

void CopyPixels(const Bitmap& bitmap, const Rect& area, SDL_Texture* copy) {
    const glm::ivec2 corner = area.min;
    const glm::ivec2 size = area.Size();
    const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
    SDL_UpdateTexture(copy, &rect, bitmap.At(corner.x, corner.y), bitmap.Pitch());
}

/// A strip at a time, so that the page is never in memory twice.
void CopyPage(const std::string& resource, glm::ivec2 size, SDL_Texture* copy) {
    PageFile file(resource, size);
    Bitmap strip;
    // A page of 150 rows goes up in strips of 64, 64 and 22 rows. The buffer is made anew only
    // when the height changes, and the reads must follow the order of the rows.
    for (int top = 0; top < size.y; top += kStripRows) {
        const SDL_Rect rect{0, top, size.x, std::min(kStripRows, size.y - top)};
        if (strip.size.y != rect.h) strip = Bitmap::Clear({rect.w, rect.h});
        file.Read(strip);
        SDL_UpdateTexture(copy, &rect, strip.pixels.data(), strip.Pitch());
    }
}

}  // namespace

// A driver may keep its copies on our heap. Left to itself, the allocator raises this threshold past the size of a
// page, and each page that is dropped then leaves a hole that is never given back.
TextureCache::TextureCache(SDL_Renderer& device) : device_(device) {
    // In glibc, setting this by hand also ends the automatic adjustment, for the whole process.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

SDL_Texture* TextureCache::Get(Texture& texture) {
    Entry* entry = EntryOf(texture);
    if (!entry) {
        // Added before the upload, so a failure leaves an entry with a null copy and later calls
        // neither try again nor log again.
        entry = &entries_.emplace_back(Entry{texture.weak_from_this()});
        Guarded([&] { entry->copy = Upload(texture); });
        if (entry->copy && texture.source_ == Texture::Source::Resource) {
            entry->reloadableBytes = static_cast<std::size_t>(texture.size_.x) * texture.size_.y * Bitmap::kChannels;
        }
    }
    // Taking the area out of the texture makes each change go up once.
    if (const auto pasted = std::exchange(texture.pasted_, {})) CopyPixels(texture.bitmap_, *pasted, entry->copy.get());
    entry->lastUse = picture_;
    return entry->copy.get();
}

SDL_Texture* TextureCache::Find(const Texture& texture) {
    const Entry* entry = EntryOf(texture);
    return entry ? entry->copy.get() : nullptr;
}

void TextureCache::Trim() {
    // Newest first, so the running total reaches the budget at the oldest entries. With 30 MB used
    // by this picture and older pages of 15 and 10 MB, the totals are 30, 45 and 55, and just the
    // last one goes.
    std::ranges::sort(entries_, std::greater(), &Entry::lastUse);
    std::size_t bytes = 0;
    for (Entry& entry : entries_) {
        bytes += entry.reloadableBytes;
        const bool isSpare = entry.reloadableBytes > 0 && entry.lastUse < picture_;
        // Dropping the reference makes the entry look expired, so the one erase below removes it
        // along with those whose textures have died.
        if (isSpare && bytes > kResourceBudgetBytes) entry.texture.reset();
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.texture.expired(); });
    ++picture_;
}

TextureCache::Entry* TextureCache::EntryOf(const Texture& texture) {
    const auto entry =
        std::ranges::find(entries_, &texture, [](const Entry& each) { return each.texture.lock().get(); });
    return entry == entries_.end() ? nullptr : &*entry;
}

TextureCache::Copy TextureCache::Upload(Texture& texture) {
    const int access = texture.IsRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    Copy copy(SDL_CreateTexture(&device_, SDL_PIXELFORMAT_RGBA32, access, texture.size_.x, texture.size_.y));
    if (!copy) Sdl::Fail("Cannot make a texture");
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);

    switch (texture.source_) {
        case Texture::Source::Memory: CopyPixels(texture.bitmap_, {{}, texture.size_}, copy.get()); break;
        case Texture::Source::Resource: CopyPage(texture.resource_, texture.size_, copy.get()); break;
        case Texture::Source::Camera: PrepareTarget(copy.get()); break;
    }
    // The full upload already contains whatever was pasted before it.
    texture.pasted_.reset();
    return copy;
}

// Blending into a clear target leaves colours multiplied by their alpha, so it must not be multiplied in again.
void TextureCache::PrepareTarget(SDL_Texture* target) {
    // Half-transparent red over the clear target is stored as red 0.5, alpha 0.5. Factor one then
    // adds 0.5, where the usual blend would give 0.25.
    SDL_SetTextureBlendMode(
        target,
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    // The upload may come in the middle of drawing into another target, so that one is put back
    // afterwards.
    SDL_Texture* before = SDL_GetRenderTarget(&device_);
    SDL_SetRenderTarget(&device_, target);
    SDL_SetRenderDrawColor(&device_, 0, 0, 0, 0);
    SDL_RenderClear(&device_);
    SDL_SetRenderTarget(&device_, before);
}

}  // namespace frellow
