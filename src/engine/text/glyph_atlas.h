#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/graphics/texture.h"
#include "engine/text/font.h"

namespace frellow {

/// The pictures of the glyphs drawn lately, packed on a few small pages. When those are full, the oldest page goes with
/// its glyphs, which are made again when they are next drawn; a page lives on for as long as a draw list uses it.
class GlyphAtlas {
public:
    /// Glyphs are told apart to a quarter of a pixel.
    static constexpr int kStepsPerPixel = 4;

    /// One look of one character. Lengths are in steps.
    struct Key {
        Font* font = nullptr;
        char32_t code = 0;
        int size = 0;
        int outline = 0;

        /// How far right of a pixel's edge the pen stands.
        int phase = 0;

        bool operator==(const Key&) const = default;
    };

    struct Glyph {
        /// Null for a glyph without ink.
        std::shared_ptr<Texture> page;
        Rect uv;

        /// In pixels from the pixel edge at which the pen stands, with y up.
        Rect rect;
    };

    /// Valid until the next call.
    const Glyph& Find(Key key);

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    Glyph Make(const Key& key);

    /// The top left of a free area of this size on the newest page.
    glm::ivec2 Reserve(glm::ivec2 size);
    void StartPage();

    /// Only those on the pages below.
    std::unordered_map<Key, Glyph, Hash> glyphs_;
    /// The oldest first, and at most four, each of 512 by 512 pixels.
    std::deque<std::shared_ptr<Texture>> pages_;
    glm::ivec2 cursor_{};
    int shelfHeight_ = 0;
};

}  // namespace frellow
