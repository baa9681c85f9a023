/*
 * Draws a laid-out text as quads from the glyph atlas, in passes: shadow, outline, then faces.
 * GlyphPainter chooses between two ways for each letter. Upright, still text gets glyphs made for
 * its exact pixel size and set on whole pixels; zooming, turned, mirrored or very large text gets
 * glyphs from a short ladder of sizes, stretched to measure. Both ways turn pixels into the
 * atlas's whole steps through Steps.
 */
#include "engine/text/text_painting.h"

#include <cmath>

#include "engine/core/run_local.h"
#include "engine/text/glyph_atlas.h"

namespace frellow {
namespace {

// In pixels to the em.
constexpr float kSmallestSeen = 1;
constexpr float kSmallestScaled = 16;
constexpr float kLargestGlyph = 256;

constexpr float kScaledSizesPerOctave = 2;

int Steps(float pixels) {
    return static_cast<int>(std::lround(pixels * GlyphAtlas::kStepsPerPixel));
}

// The x axis must point right and the y axis, of equal length, up the screen, as in x.x = 2 and
// y.y = -2. A mirrored or collapsed x axis makes the slack negative or zero, and then nothing
// passes.
bool IsUpright(const Affine& toScreen) {
    const float slack = toScreen.x.x * 1e-3f;
    return std::abs(toScreen.x.y) < slack && std::abs(toScreen.y.x) < slack &&
           std::abs(toScreen.x.x + toScreen.y.y) < slack;
}

/// Draws the letters of one text, once for each of its layers.
class GlyphPainter {
public:
    GlyphPainter(const Painter& painter, bool isZooming)
        : painter_(painter), scale_(PixelsPerUnit(painter)), isSharp_(!isZooming && IsUpright(painter.ToScreen())) {}

    /// `outline` and `drop` are in the painter's units.
    void Draw(const PlacedLetter& letter, float outline, float drop, Color color) const {
        const float pixels = letter.size * scale_;
        // Negated so that a NaN size is skipped too.
        if (!(pixels >= kSmallestSeen)) return;
        if (isSharp_ && pixels <= kLargestGlyph) return DrawSharp(letter, outline, drop, color);
        DrawScaled(letter, outline, drop, color);
    }

private:
    // The text as a whole is moved to a pixel's corner, so it needs the same glyphs wherever it scrolls.
    void DrawSharp(const PlacedLetter& letter, float outline, float drop, Color color) const {
        // The distance from the text's left edge in atlas steps. The remainder picks a glyph drawn
        // at that fraction of a pixel, and the quotient moves it by whole pixels. A negative pen
        // would give a negative remainder, hence the floor at 0.
        const int x = Steps(std::max(letter.pen.x, 0.0f) * scale_);
        const GlyphAtlas::Glyph& glyph = atlas_.Find({letter.font, letter.code, Steps(letter.size * scale_),
                                                      Steps(outline * scale_), x % GlyphAtlas::kStepsPerPixel});
        const int wholePixels = x / GlyphAtlas::kStepsPerPixel;
        const Vec3 origin = painter_.ToScreen().origin;
        const Vec3 pen(std::round(origin.x) + static_cast<float>(wholePixels),
                       std::round(origin.y - letter.pen.y * scale_) + std::ceil(drop * scale_), 0);
        painter_.InScreenSpace()
            .Transformed({.y{0, -1, 0}, .origin = pen})
            .Quad(glyph.page, glyph.rect, glyph.uv, color);
    }

    void DrawScaled(const PlacedLetter& letter, float outline, float drop, Color color) const {
        // Sizes go up by half octaves and are rounded up, so glyphs are shrunk instead of enlarged
        // until the upper limit: 30 pixels uses 32, and 33 uses about 45. Between 16 and 256 that
        // makes nine sizes.
        const float rung = std::ceil(std::log2(letter.size * scale_) * kScaledSizesPerOctave);
        const float pixels = std::clamp(std::exp2(rung / kScaledSizesPerOctave), kSmallestScaled, kLargestGlyph);
        const float unitsPerPixel = letter.size / pixels;
        // The outline is converted to the chosen glyph's pixels, so that it comes out at its
        // proper width once the quad is stretched.
        const GlyphAtlas::Glyph& glyph =
            atlas_.Find({letter.font, letter.code, Steps(pixels), Steps(outline / unitsPerPixel)});
        const Vec2 pen = letter.pen - Vec2(0, drop);
        const Rect rect{pen + glyph.rect.min * unitsPerPixel, pen + glyph.rect.max * unitsPerPixel};
        painter_.Quad(glyph.page, rect, glyph.uv, color);
    }

    GlyphAtlas& atlas_ = RunLocal<GlyphAtlas>();
    const Painter& painter_;
    float scale_;
    bool isSharp_;
};

}  // namespace

float PixelsPerUnit(const Painter& painter) {
    return std::max(Length(Vec2(painter.ToScreen().x)), Length(Vec2(painter.ToScreen().y)));
}

void PaintText(const Painter& painter, const TextBlock& block, const TextStyle& style, Color color, bool isZooming) {
    const GlyphPainter glyphs(painter, isZooming);
    // Carries only the opacity of `color`, so that outlines and tagged letters fade along with the
    // rest. `color` itself already has it and is used as it is.
    const Color fade = kWhite.WithAlpha(color.a);
    const auto drawOutline = [&](float drop) {
        for (const PlacedLetter& letter : block.letters) {
            // The block's letters are already shrunk, but the style's lengths are not.
            glyphs.Draw(letter, style.outline * block.scale, drop * block.scale, style.outlineColor * fade);
        }
    };
    if (style.shadow > 0) drawOutline(style.shadow);
    if (style.outline > 0) drawOutline(0);
    // The faces wait until every outline is down; otherwise a letter's outline would cover its
    // neighbour's face.
    for (const PlacedLetter& letter : block.letters) {
        glyphs.Draw(letter, 0, 0, letter.color ? *letter.color * fade : color);
    }
}

}  // namespace frellow
