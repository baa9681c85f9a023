#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace frellow::bake {

/// One sprite before it is rendered. Lengths are in canvas units.
struct Drawing {
    std::string name;
    std::string svg;  ///< A whole document, with every definition that it may refer to.
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 1.0f;
    std::optional<std::array<int, 4>> border;  ///< Of a nine-slice sprite: left, top, right, bottom.
};

/// The sprites of one SVG file: each child marked `data-sprite`, or else the whole file, called `fileStem`.
/// `definitions` is markup that they may refer to. Throws when the file is malformed or refers to an unknown id.
std::vector<Drawing> ParseDrawings(const std::string& svg, const std::string& fileStem, const std::string& definitions);

/// The sprites of every SVG file in `folder`, which may refer to the definitions of the files in `sharedFolder`.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& sharedFolder, const std::filesystem::path& folder);

}  // namespace frellow::bake
