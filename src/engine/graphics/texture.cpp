/*
 * Makes textures from pixels in memory, from a named resource or as blank camera targets, and
 * fetches their pixels from wherever they live. Memory is copied out, a resource is read again on
 * each call, and a target is read back through the current renderer.
 */
#include "engine/graphics/texture.h"

#include "engine/graphics/page_file.h"
#include "engine/rendering/renderer.h"

namespace frellow {

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    std::shared_ptr<Texture> texture(new Texture(Source::Memory, bitmap.size));
    texture->bitmap_ = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::FromResource(std::string name, glm::ivec2 size) {
    std::shared_ptr<Texture> texture(new Texture(Source::Resource, size));
    texture->resource_ = std::move(name);
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(glm::ivec2 size) {
    // A size of 0 by 40 becomes 1 by 40.
    return std::shared_ptr<Texture>(new Texture(Source::Camera, {std::max(size.x, 1), std::max(size.y, 1)}));
}

Bitmap Texture::ReadPixels() const {
    if (source_ == Source::Memory) return bitmap_;
    if (source_ == Source::Camera) {
        Renderer* renderer = Renderer::Current();
        return renderer ? renderer->Read(*this) : Bitmap::Clear(size_);
    }
    Bitmap page = Bitmap::Clear(size_);
    PageFile(resource_, size_).Read(page);
    return page;
}

void Texture::Paste(const Bitmap& patch, glm::ivec2 topLeft) {
    for (int y = 0; y < patch.size.y; ++y) {
        std::copy_n(patch.At(0, y), patch.Pitch(), bitmap_.At(topLeft.x, topLeft.y + y));
    }
    // Pastes gather into one rectangle around them all, which can also take in pixels that none of
    // them touched.
    const Rect area{topLeft, topLeft + patch.size};
    pasted_ = pasted_.value_or(area).Union(area);
}

}  // namespace frellow
