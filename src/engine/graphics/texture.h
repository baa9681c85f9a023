#pragma once

#include <memory>
#include <string>

#include "engine/graphics/bitmap.h"

namespace frellow {

/// A picture that can be drawn. It costs nothing until it first is, so a run without a renderer loads no pixels.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);

    /// A picture among the resources, which is read whenever the renderer needs it.
    static std::shared_ptr<Texture> FromResource(std::string name, glm::ivec2 size);

    /// A clear texture for a camera to draw into.
    static std::shared_ptr<Texture> RenderTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return size_; }
    bool IsRenderTarget() const { return source_ == Source::Camera; }

    /// Throws when it is a resource that cannot be read.
    Bitmap ReadPixels() const;

    /// Fills in a part of a texture made from a bitmap. The patch must lie inside it.
    void Paste(const Bitmap& patch, glm::ivec2 topLeft);

private:
    friend class TextureCache;

    enum class Source { Memory, Resource, Camera };

    Texture(Source source, glm::ivec2 size) : source_(source), size_(size) {}

    Source source_;
    glm::ivec2 size_;
    Bitmap bitmap_;
    std::string resource_;

    /// What has been pasted since the renderer last took the pixels.
    std::optional<Rect> pasted_;
};

}  // namespace frellow
