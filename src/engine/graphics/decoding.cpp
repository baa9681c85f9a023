/*
 * Wraps Bitmap::Decode in a closure that owns the bytes, so that it can run at once or on a worker
 * after the caller's string is gone.
 */
#include "engine/graphics/decoding.h"

#include "engine/async/worker.h"
#include "engine/rendering/renderer.h"

namespace frellow {

Task<std::shared_ptr<Bitmap>> DecodeAside(const Object& owner, std::string bytes) {
    auto decode = [bytes = std::move(bytes)]() -> std::shared_ptr<Bitmap> {
        std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
        return bitmap ? std::make_shared<Bitmap>(std::move(*bitmap)) : nullptr;
    };
    if (!Renderer::IsOnDisplay()) return Ready(decode());
    return OnWorker(owner, std::move(decode));
}

}  // namespace frellow
