#include "engine/text/font.h"

#include <array>
#include <optional>

#include <SDL_ttf.h>
#include <unicode/unistr.h>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/files/mapped_file.h"
#include "engine/files/resources.h"
#include "engine/graphics/sdl.h"

namespace frellow {
namespace {

/// Large enough that SDL_ttf's rounding to whole pixels does not show in the measures.
constexpr int kMeasuringSize = 1024;

struct FontFile {
    const char* resource;
    int faceIndex = 0;
};

/// One for each FontWeight, then Japanese and Korean.
constexpr std::array<FontFile, 5> kFiles{{{"fonts/Roboto-Medium.ttf"},
                                          {"fonts/Roboto-Bold.ttf"},
                                          {"fonts/Roboto-Black.ttf"},
                                          {"fonts/NotoSansCJK-Bold.ttc", 0},
                                          {"fonts/NotoSansCJK-Bold.ttc", 1}}};
constexpr std::size_t kJapanese = 3;
constexpr std::size_t kKorean = 4;

constexpr std::size_t FileIndexOf(FontWeight weight, FontScript script) {
    if (script == FontScript::Latin) return static_cast<std::size_t>(weight);
    return script == FontScript::Korean ? kKorean : kJapanese;
}

/// SDL_ttf and the fonts that the run has opened.
class Library {
public:
    Library() {
        if (TTF_Init() != 0) Sdl::Fail("Cannot start the text renderer");
    }

    ~Library() {
        for (auto& font : fonts_) font.reset();
        TTF_Quit();
    }

    Font& Open(std::size_t file) {
        if (!fonts_[file]) fonts_[file].emplace(kFiles[file].resource, kFiles[file].faceIndex);
        return *fonts_[file];
    }

    /// A face that fills in what the Latin one lacks, or else that one itself, once it has been said that its file is
    /// missing.
    Font& OpenOr(std::size_t file, Font& latin) {
        if (isMissing_[file]) return latin;
        if (!fonts_[file] && !Resources::Exists(kFiles[file].resource)) {
            isMissing_[file] = true;
            Log::Error("The asset {} is missing: the characters that only it holds cannot be drawn.",
                       kFiles[file].resource);
            return latin;
        }
        return Open(file);
    }

private:
    std::array<std::optional<Font>, kFiles.size()> fonts_;
    std::array<bool, kFiles.size()> isMissing_{};
};

using Face = Sdl::Handle<TTF_Font, TTF_CloseFont>;

Face OpenFace(const std::string& resource, std::string_view bytes, int faceIndex) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Face face(TTF_OpenFontIndexRW(stream, SDL_TRUE, kMeasuringSize, faceIndex));
    if (!face) Sdl::Fail("Cannot open the asset " + resource);
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// The inked part of what SDL_ttf draws for a glyph, with its corner measured in that picture.
Coverage RenderInk(TTF_Font* face, char32_t code) {
    const Sdl::Surface surface(TTF_RenderGlyph32_Shaded(face, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};
    const auto row = [&](int y) { return static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch; };

    glm::ivec2 min(surface->w, surface->h);
    glm::ivec2 max(0);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (row(y)[x] == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x + 1), y + 1};
        }
    }
    if (max.y == 0) return {};

    Coverage ink{min, max - min};
    for (int y = min.y; y < max.y; ++y) ink.values.insert(ink.values.end(), row(y) + min.x, row(y) + max.x);
    return ink;
}

/// SDL_ttf strokes only the edge of a glyph; this lays the stroke around the glyph and fills it.
Coverage Grown(const Coverage& glyph, Coverage stroke) {
    stroke.corner = glyph.corner - (stroke.size - glyph.size) / 2;
    auto value = stroke.values.begin();
    for (int y = 0; y < stroke.size.y; ++y) {
        for (int x = 0; x < stroke.size.x; ++x, ++value) {
            *value = std::max(*value, glyph.At(stroke.corner + glm::ivec2(x, y)));
        }
    }
    return stroke;
}

}  // namespace

std::uint8_t Coverage::At(glm::ivec2 point) const {
    point -= corner;
    const bool isInside = point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
    return isInside ? values[point.y * size.x + point.x] : 0;
}

/// The file is open twice: one face keeps its size for measuring, and one changes it for drawing.
/// Both read it from memory, since FreeType goes back to it for every glyph.
struct Font::Faces {
    Faces(const std::string& resource, int faceIndex)
        : file(Resources::PathOf(resource)),
          measuring(OpenFace(resource, file.Bytes(), faceIndex)),
          drawing(OpenFace(resource, file.Bytes(), faceIndex)) {}

    MappedFile file;
    Face measuring;
    Face drawing;
};

Font& Font::For(char32_t code, FontWeight weight, FontScript script) {
    Library& library = RunLocal<Library>();
    Font& latin = library.Open(FileIndexOf(weight, FontScript::Latin));
    if (latin.Has(code)) return latin;
    return library.OpenOr(script == FontScript::Korean ? kKorean : kJapanese, latin);
}

std::string_view Font::FileOf(FontWeight weight, FontScript script) {
    return kFiles[FileIndexOf(weight, script)].resource;
}

Font::Font(const std::string& resource, int faceIndex) : faces_(new Faces(resource, faceIndex)) {}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(faces_->measuring.get(), code) != 0;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(code);
    if (isNew) entry->second = Width({&code, 1}) - Width({});
    return entry->second;
}

// SDL_ttf's own kerning call reads a table that these fonts lack, so the pair is shaped and measured.
float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = Width(std::u32string{left, right}) - Width({}) - Advance(left) - Advance(right);
    return entry->second;
}

// The bars, which kern with nothing, keep overhanging ink out of the measure.
float Font::Width(std::u32string_view text) const {
    icu::UnicodeString barred(u'|');
    for (const char32_t code : text) barred.append(static_cast<UChar32>(code));
    std::string utf8;
    int width = 0;
    TTF_SizeUTF8(faces_->measuring.get(), barred.append(u'|').toUTF8String(utf8).c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

Coverage Font::Rasterize(char32_t code, int size, int outline) {
    TTF_Font* face = faces_->drawing.get();
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);

    // The pen is at the left of the picture and an ascent down, unless the glyph reaches beyond that.
    Coverage glyph = RenderInk(face, code);
    glyph.corner -= glm::ivec2(std::max(0, -left), std::max(TTF_FontAscent(face), top));
    if (outline <= 0 || glyph.values.empty()) return glyph;

    TTF_SetFontOutline(face, outline);
    return Grown(glyph, RenderInk(face, code));
}

}  // namespace frellow
