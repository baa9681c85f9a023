/*
 * Bakes small SVG sheets from strings and checks the resulting atlas down to single pixels.
 * BakeSheet wraps the sprites in a root element, parses them and bakes them, while PixelOf finds a
 * pixel through the sprite's page and place. The last test gives bare slots to the packer.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "bake/art/atlas.h"
#include "bake/art/packing.h"

namespace frellow::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Atlas BakeSheet(const std::string& sprites, const std::string& definitions = "") {
    return BakeAtlas(ParseDrawings("<svg>" + sprites + "</svg>", "sheet", definitions));
}

// Counts from the sprite's own corner in its page, so a negative x or y reaches the margin around
// it.
Pixel PixelOf(const Atlas& atlas, const std::string& name, int x, int y) {
    const AtlasSprite& sprite = atlas.sprites.at(name);
    return atlas.pages[sprite.page].At(sprite.x + x, sprite.y + y);
}

TEST(ArtBaker, AFileWithoutMarkedSpritesIsOneSpriteNamedAfterIt) {
    const Atlas atlas = BakeAtlas(
        ParseDrawings(R"(<svg width="40" height="20" data-scale=".5" data-border="1 2 3 4"/>)", "anchor", ""));

    const AtlasSprite& sprite = atlas.sprites.at("anchor");
    // The scale applies to the baked size, 40 * .5 = 20, while the drawing keeps its 40.
    EXPECT_EQ(sprite.width, 20);
    EXPECT_EQ(sprite.drawing.width, 40);
    EXPECT_EQ(sprite.drawing.border, (std::array{1, 2, 3, 4}));
}

TEST(ArtBaker, ATemplateMakesEveryCombinationFromSharedDefinitions) {
    const Atlas atlas = BakeSheet(R"(
        <svg data-sprite="{colour}_{side}" data-each-colour="red blue" data-each-side="4 8" width="{side}" height="4">
            <use href="#tile" fill="{colour}"/>
        </svg>)",
                                  R"(<defs><rect id="tile" width="8" height="8"/></defs>)");

    EXPECT_EQ(atlas.sprites.size(), 4u);
    EXPECT_EQ(PixelOf(atlas, "red_4", 3, 3), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(atlas, "blue_8", 7, 3), (Pixel{0, 0, 255, 255}));
}

TEST(ArtBaker, PixelsAreStraightAlphaBledAndExtruded) {
    const Atlas atlas = BakeSheet(
        R"(<svg data-sprite="a" width="8" height="4"><rect width="2" height="4" fill="red" opacity=".2"/></svg>)");

    // Opacity .2 gives alpha 51, and the red stays 255 because colours are not multiplied by
    // alpha. The corner repeats outside the sprite, and the empty pixels carry the red too, at
    // alpha 0.
    EXPECT_EQ(PixelOf(atlas, "a", 0, 0), (Pixel{255, 0, 0, 51}));
    EXPECT_EQ(PixelOf(atlas, "a", -2, -2), (Pixel{255, 0, 0, 51}));
    EXPECT_EQ(PixelOf(atlas, "a", 7, 0), (Pixel{255, 0, 0, 0}));
}

TEST(ArtBaker, MistakesAreNamed) {
    // In the third case borders of 2 and 2 use up the whole 4. In the fourth the name has no {n},
    // so both values of n make a sprite called a.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<svg data-sprite="a" width="4" height="4"><use href="#nowhere"/></svg>)", "#nowhere"},
        {R"(<svg data-sprite="a" width="4"/>)", "positive width, height"},
        {R"(<svg data-sprite="a" width="4" height="4" data-border="2 0 2 0"/>)", "leave a middle"},
        {R"(<svg data-sprite="a" data-each-n="1 2" width="4" height="4"/>)", "two sprites are called a"},
        {R"(<svg data-sprite="a" width="2047" height="4"/>)", "larger than a page"},
        {"\n<g>", "sheet, line 2"},
    };
    for (const auto& [sprites, message] : cases) {
        const std::string sheet = sprites;
        EXPECT_THAT([&] { BakeSheet(sheet); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(ArtBaker, SlotsSpillOverPagesWithoutOverlapping) {
    std::vector<Slot> slots(12, {.width = 600, .height = 650});
    slots[5].alone = true;

    const std::vector<PageSize> pages = Pack(slots);

    ASSERT_EQ(pages.size(), 3u);
    // The slot that wants to be alone gets a page no wider than itself.
    EXPECT_EQ(pages[slots[5].page].width, 600);
    for (const Slot& a : slots) {
        EXPECT_LE(a.x + a.width, pages[a.page].width);
        EXPECT_LE(a.y + a.height, pages[a.page].height);
        for (const Slot& b : slots) {
            // All slots have one size, so two on a page are apart when their corners differ by a
            // full width or a full height.
            EXPECT_TRUE(&a == &b || a.page != b.page || std::abs(a.x - b.x) >= 600 || std::abs(a.y - b.y) >= 650);
        }
    }
}

}  // namespace
}  // namespace frellow::bake
