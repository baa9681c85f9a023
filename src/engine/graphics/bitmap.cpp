#include "engine/graphics/bitmap.h"

#include <mutex>

#include <SDL_image.h>

#include "engine/graphics/sdl.h"

namespace frellow {
namespace {

constexpr std::uint32_t kLongestSide = 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

/// Bytes past the end read as 0.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0u);
    }
    return value;
}

/// The size that the header claims, or zero. It is read first, so that a small file cannot ask for gigabytes.
glm::uvec2 DeclaredSize(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    if (!bytes.starts_with(kJpegSignature)) return {};
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        const bool hasNoLength = marker <= 0x01 || (marker >= 0xd0 && marker <= 0xd9) || marker == 0xff;
        if (hasNoLength) break;
    }
    return {};
}

}  // namespace

Bitmap Bitmap::Clear(glm::ivec2 size) {
    return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * kChannels)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const glm::uvec2 declared = DeclaredSize(bytes);
    if (std::min(declared.x, declared.y) == 0 || std::max(declared.x, declared.y) > kLongestSide) return std::nullopt;

    // The image library keeps a little shared state of its own, and workers decode too.
    static std::mutex decoding;
    const std::scoped_lock lock(decoding);
    Sdl::Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    return Bitmap{{surface->w, surface->h}, {first, first + surface->h * surface->pitch}};
}

std::string Bitmap::EncodePng() const {
    const Sdl::Surface surface = Sdl::View(*this);

    // Room for a picture that does not compress at all.
    std::string png(pixels.size() + pixels.size() / 8 + size.y + 1024, '\0');
    const Sdl::Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    if (IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) Sdl::Fail("Cannot encode a picture");
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

}  // namespace frellow
