#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/art/bitmap.h"
#include "bake/art/drawing.h"

namespace frellow::bake {

/// Where a drawing lies in its atlas, in page pixels.
struct AtlasSprite {
    Drawing drawing;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Rendered sprites, packed on pages.
struct Atlas {
    std::vector<Bitmap> pages;
    std::map<std::string, AtlasSprite> sprites;
};

/// Renders and packs the drawings; one as tall as the screen gets a page to itself. Throws when two share a name.
Atlas BakeAtlas(const std::vector<Drawing>& drawings);

/// Writes the pages as `name`-N.pam into `folder`, and then the index, `name`.json.
void WriteAtlas(const Atlas& atlas, const std::filesystem::path& folder, const std::string& name);

}  // namespace frellow::bake
