/*
 * Finds sprites by names of the form atlas/sprite. The first request for an atlas reads its JSON
 * index and sets up its pages; later ones in the same run use the stored map. Named and Exists
 * share Find, and differ in that Named logs a miss and returns an empty sprite.
 */
#include "engine/graphics/sprite.h"

#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/files/resources.h"

namespace frellow {
namespace {

using Atlas = std::map<std::string, Sprite, std::less<>>;

/// The atlases whose index has been read, one for each name asked for. One that does not exist is there, and empty.
struct Atlases {
    std::map<std::string, Atlas, std::less<>> byName;
};

Sprite ReadSprite(const nlohmann::json& entry, const std::shared_ptr<Texture>& page) {
    // Corner and extent are in pixels of the page and become shares of it: x 512 and w 256 on a
    // page 1024 wide give 0.5 to 0.75. The sprite's own size is a separate entry.
    const Vec2 corner(entry.at("x").get<float>(), entry.at("y").get<float>());
    const Vec2 extent(entry.at("w").get<float>(), entry.at("h").get<float>());
    const Vec2 pageSize = page->Size();
    const auto [width, height] = entry.at("size").get<std::array<float, 2>>();
    // A sprite without a border entry gets four zeros.
    const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
    return {page, {corner / pageSize, (corner + extent) / pageSize}, {width, height}, {left, top, right, bottom}};
}

Atlas ReadAtlas(std::string_view name) {
    const std::string file = fmt::format("art/{}.json", name);
    if (!Resources::Exists(file)) return {};
    const nlohmann::json index = nlohmann::json::parse(Resources::Read(file));

    // Pages come first because sprites refer to them by index; `at` throws on an index that has no
    // page.
    std::vector<std::shared_ptr<Texture>> pages;
    for (const nlohmann::json& page : index.at("pages")) {
        pages.push_back(Texture::FromResource("art/" + page.at("file").get<std::string>(),
                                              {page.at("width").get<int>(), page.at("height").get<int>()}));
    }
    Atlas atlas;
    for (const auto& [spriteName, entry] : index.at("sprites").items()) {
        atlas.emplace(spriteName, ReadSprite(entry, pages.at(entry.at("page").get<std::size_t>())));
    }
    return atlas;
}

const Atlas& AtlasNamed(std::string_view name) {
    auto& atlases = RunLocal<Atlases>().byName;
    auto atlas = atlases.find(name);
    // If reading throws, nothing is stored and the next request tries again. Later insertions into
    // a std::map leave its elements in place, so the references handed out stay valid.
    if (atlas == atlases.end()) atlas = atlases.emplace(name, ReadAtlas(name)).first;
    return atlas->second;
}

const Sprite* Find(std::string_view name) {
    // Only the first slash divides: "a/b/c" is the sprite "b/c" in the atlas "a".
    const std::size_t slash = name.find('/');
    if (slash == name.npos) return nullptr;

    const Atlas& atlas = AtlasNamed(name.substr(0, slash));
    const auto sprite = atlas.find(name.substr(slash + 1));
    return sprite == atlas.end() ? nullptr : &sprite->second;
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
    if (const Sprite* sprite = Find(name)) return *sprite;
    Log::Error("There is no sprite \"{}\".", name);
    return {};
}

bool Sprite::Exists(std::string_view name) {
    return Find(name) != nullptr;
}

std::vector<std::pair<std::string, Sprite>> Sprite::AllIn(std::string_view atlas) {
    const Atlas& sprites = AtlasNamed(atlas);
    // Sorted by name, as the map is, and empty for an atlas that does not exist.
    return {sprites.begin(), sprites.end()};
}

Sprite Sprite::Of(std::shared_ptr<Texture> texture) {
    if (!texture) return {};
    // Read before the move below empties the pointer.
    const Vec2 size = texture->Size();
    return {std::move(texture), {{0, 0}, {1, 1}}, size};
}

}  // namespace frellow
