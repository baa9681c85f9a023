/*
 * Turns drawings into packed pages of pixels and writes them out with a JSON index. Baking renders
 * every drawing first, because packing needs the finished sizes, and then copies the bitmaps to
 * the places that packing assigned. Writing saves the pages, numbering them as it goes, and
 * finishes with the index that says where each sprite lies.
 */
#include "bake/art/atlas.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/art/packing.h"
#include "bake/art/render.h"

namespace frellow::bake {
namespace {

// Pixels kept free on each side of a sprite, later filled with copies of its edge.
constexpr int kPadding = 2;
constexpr int kScreenHeight = 1920;

nlohmann::json IndexEntry(const AtlasSprite& sprite) {
    // `w` and `h` measure the rendered bitmap on the page, while `size` is that of the drawing.
    nlohmann::json entry = {{"page", sprite.page}, {"x", sprite.x},
                            {"y", sprite.y},       {"w", sprite.width},
                            {"h", sprite.height},  {"size", {sprite.drawing.width, sprite.drawing.height}}};
    // Left out for a drawing without a border, so readers must accept that the key is absent.
    if (sprite.drawing.border) entry["border"] = *sprite.drawing.border;
    return entry;
}

}  // namespace

Atlas BakeAtlas(const std::vector<Drawing>& drawings) {
    std::vector<Bitmap> bitmaps;
    std::vector<Slot> slots;
    for (const Drawing& drawing : drawings) {
        Bitmap& bitmap = bitmaps.emplace_back(Render(drawing));
        // Done before pasting, so that the copied edges carry the spread colours too.
        bitmap.BleedColours();
        // The slot includes the padding on both sides: a bitmap of 10 by 20 asks for 14 by 24.
        slots.push_back({.width = bitmap.Width() + 2 * kPadding,
                         .height = bitmap.Height() + 2 * kPadding,
                         .alone = drawing.height >= kScreenHeight});
    }

    Atlas atlas;
    // `Pack` writes page and position into the slots themselves, so it has to run before the loop
    // below reads them.
    for (const PageSize& size : Pack(slots)) atlas.pages.emplace_back(size.width, size.height);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const AtlasSprite sprite{.drawing = drawings[i],
                                 .page = slots[i].page,
                                 .x = slots[i].x + kPadding,
                                 .y = slots[i].y + kPadding,
                                 .width = bitmaps[i].Width(),
                                 .height = bitmaps[i].Height()};
        // `emplace` refuses a name that is already taken, which stops the bake instead of losing a
        // sprite.
        if (!atlas.sprites.emplace(drawings[i].name, sprite).second) {
            throw std::runtime_error("two sprites are called " + drawings[i].name);
        }
        atlas.pages[sprite.page].PasteExtruded(bitmaps[i], sprite.x, sprite.y, kPadding);
    }
    return atlas;
}

void WriteAtlas(const Atlas& atlas, const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::create_directories(folder);
    nlohmann::json index = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (const Bitmap& page : atlas.pages) {
        // The number is the count of pages already listed, so the first file ends in -0.
        const std::string file = fmt::format("{}-{}.pam", name, index["pages"].size());
        page.WritePam(folder / file);
        index["pages"].push_back({{"file", file}, {"width", page.Width()}, {"height", page.Height()}});
    }
    for (const auto& [spriteName, sprite] : atlas.sprites) index["sprites"][spriteName] = IndexEntry(sprite);

    const std::filesystem::path file = folder / (name + ".json");
    // `std::endl` flushes, so a failed write shows in the stream's state here, as does a file that
    // could not be opened.
    if (!(std::ofstream(file) << index << std::endl)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace frellow::bake
