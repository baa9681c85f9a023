/*
 * Turns asset names into paths below the run's asset folder and reads them through Files. Lookups
 * by name go through PathOf, so its checks hold for Exists, TryRead, Read and List alike.
 */
#include "engine/files/resources.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"

namespace frellow::Resources {

namespace fs = std::filesystem;

fs::path DefaultFolder() {
    // A program at /opt/game/bin/game gives /opt/game/assets.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

fs::path PathOf(std::string_view name) {
    // The system would read a name only up to a nul, and so another file than the one named.
    const fs::path relative = fs::path(name).lexically_normal();
    // Normalising moves any ".." that leads out to the front, so checking the first part is
    // enough: "a/../../b" becomes "../b" and is refused, while "a/../b" becomes "b".
    if (name.find('\0') != name.npos || relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) {
        throw Files::Error("'" + std::string(name) + "' is not the name of an asset.");
    }
    return RunLocal<Files::Folders>().assets / relative;
}

bool Exists(std::string_view name) {
    try {
        std::error_code ignored;
        return fs::exists(PathOf(name), ignored);
    } catch (const Files::Error&) {
        return false;
    }
}

std::optional<std::string> TryRead(std::string_view name) {
    return Files::Read(PathOf(name));
}

std::string Read(std::string_view name) {
    std::optional<std::string> contents = TryRead(name);
    if (!contents) throw Files::Error("The asset " + PathOf(name).string() + " is missing.");
    return std::move(*contents);
}

void RequireAll() {
    for (const std::string& name : Strings::Split(Read("manifest.txt"), '\n')) {
        // Read is called here for its exception, which names the missing asset.
        if (!name.empty() && !Exists(name)) Read(name);
    }
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that is missing or cannot be opened gives an empty list.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), ignored)) {
        if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace frellow::Resources
