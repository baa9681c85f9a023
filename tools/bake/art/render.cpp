/*
 * Rasterises a drawing's SVG with librsvg onto a Cairo image surface, then copies the result into
 * a `Bitmap` with straight alpha. The library objects are held by `Owned`, so they are released
 * when `Fail` throws as well.
 */
#include "bake/art/render.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace frellow::bake {
namespace {

// The deleter is a captureless lambda, so it takes no constructor argument. `unique_ptr` does not
// call it for null.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// Takes ownership of `error`, which may be null. The message is copied into the exception before
// the error is freed.
[[noreturn]] void Fail(const Drawing& drawing, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(drawing.name + ": " + (error ? error->message : "cannot be rendered"));
}

/// Cairo keeps a pixel as one premultiplied ARGB word.
Pixel Unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to nearest: a channel of 64 under alpha 128 gives (16320 +
        // 64) / 128 = 128. A premultiplied channel is at most alpha, so the result stays within
        // 255.
        return static_cast<std::uint8_t>((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap ToBitmap(cairo_surface_t* surface) {
    // Cairo may still hold back drawing, so it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < bitmap.Height(); ++y) {
        // Rows are found by stride, since Cairo may pad them beyond the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < bitmap.Width(); ++x) bitmap.At(x, y) = Unpremultiplied(row[x]);
    }
    return bitmap;
}

}  // namespace

Bitmap Render(const Drawing& drawing) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
    if (!handle) Fail(drawing, error);

    // Surfaces have whole pixels, so 33 units at a scale of 1.5 become 50.
    const RsvgRectangle viewport{.width = std::round(drawing.width * drawing.pixelsPerUnit),
                                 .height = std::round(drawing.height * drawing.pixelsPerUnit)};
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(viewport.width), static_cast<int>(viewport.height)));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Fail(drawing, error);
    return ToBitmap(surface.get());
}

}  // namespace frellow::bake
