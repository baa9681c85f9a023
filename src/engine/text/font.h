#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/text_style.h"

namespace frellow {

/// How much of each pixel a glyph covers, from 0 to 255, in rows from the top.
struct Coverage {
    /// The top left pixel, from the pen's place on the baseline, with y down.
    glm::ivec2 corner{};
    glm::ivec2 size{};
    std::vector<std::uint8_t> values;

    /// Takes a point measured like `corner`; 0 outside.
    std::uint8_t At(glm::ivec2 point) const;
};

/// One typeface. Its measures are in ems and hold at every size, so that text breaks alike in any window.
class Font {
public:
    /// The face that draws this character, opened on first use and kept for the run. Throws when the file of the
    /// weight's Latin face is missing; without the file of the script's own face, the Latin one stands in for it.
    static Font& For(char32_t code, FontWeight weight, FontScript script);
    /// The asset of the face in which this script's own characters are set, as in "fonts/Roboto-Bold.ttf".
    static std::string_view FileOf(FontWeight weight, FontScript script);

    Font(const std::string& resource, int faceIndex);
    ~Font();

    bool Has(char32_t code) const;
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);

    /// The glyph at so many pixels to the em, grown all round by `outline` pixels.
    Coverage Rasterize(char32_t code, int size, int outline);

private:
    struct Faces;

    /// The width of shaped text, in ems.
    float Width(std::u32string_view text) const;

    std::unique_ptr<Faces> faces_;
    /// One for each character, and each pair of neighbours, in the texts shown so far: the game's texts bound them.
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace frellow
