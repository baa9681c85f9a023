/*
 * Shifts a run of numbered level files by one distance. The folder is listed and sorted by number,
 * split into files that move and files that stay, checked for collisions, and then renamed.
 * Nothing on disk changes before the check has passed for each staying file.
 */
#include "debug/editor/change_scane_name_helper.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <fmt/core.h>

#include "debug/editor/base_name.h"
#include "engine/core/strings.h"

namespace frellow {
namespace {

namespace fs = std::filesystem;

struct LevelFile {
    fs::path path;
    int level;
};

std::string LevelName(std::int64_t level) {
    return fmt::format("Level {}", level);
}

/// Lowest level first.
std::vector<LevelFile> ListLevelFiles(const fs::path& folder) {
    std::vector<LevelFile> files;
    for (const fs::path& path : fs::directory_iterator(folder)) {
        const std::string name = BaseName(path);
        const std::optional<int> level = Strings::ParseInt(Strings::Split(name, ' ').back());
        // The name is rebuilt from the parsed number and compared, so "Level 07" and "Old Level 7"
        // are passed over.
        if (level && name == LevelName(*level)) files.push_back({path, *level});
    }
    std::ranges::sort(files, {}, &LevelFile::level);
    return files;
}

}  // namespace

int ChangeScaneNameHelper::StartChange() const {
    // With the default 41 and 28 the shift is -13: levels 14 to 41 become 1 to 28, and 13 and
    // below stay.
    const std::int64_t shift = std::int64_t{startIndex} - startName;
    if (shift == 0) return 0;

    std::vector<LevelFile> moving = ListLevelFiles(pathName);
    const auto staying = std::ranges::stable_partition(
        moving, [&](const LevelFile& file) { return file.level <= startName && file.level + shift >= 1; });
    for (const LevelFile& file : staying) {
        // With that shift a staying "Level 5" blocks the run if a level 18 is to move, whatever
        // the two endings are.
        if (std::ranges::count(moving.begin(), staying.begin(), file.level - shift, &LevelFile::level) > 0) {
            throw Files::Error(fmt::format("{} is in the way. Nothing has been changed.", file.path.string()));
        }
    }
    moving.erase(staying.begin(), staying.end());

    // Each level moves only once the one whose number it takes has gone.
    if (shift > 0) std::ranges::reverse(moving);
    for (const auto& [path, level] : moving) {
        const std::string ending = path.filename().string().substr(LevelName(level).size());
        fs::rename(path, pathName / (LevelName(level + shift) + ending));
    }
    return static_cast<int>(moving.size());
}

}  // namespace frellow
