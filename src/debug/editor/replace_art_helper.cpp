/*
 * Replaces project pictures by matching base names. Both folders are searched with their
 * subfolders, each match is written over, and the sources that found a match are remembered.
 * Deleting them is a separate last pass.
 */
#include "debug/editor/replace_art_helper.h"

#include <algorithm>
#include <set>

#include "debug/editor/base_name.h"
#include "engine/core/log.h"

namespace frellow::ReplaceArtHelper {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> ListPictures(const fs::path& folder) {
    std::set<fs::path> pictures;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") pictures.insert(entry.path());
    }
    return pictures;
}

// Paths are compared part by part, so "/p/art" overlaps "/p/art/new" but not "/p/artist".
bool Overlap(const fs::path& first, const fs::path& second) {
    const auto [inFirst, inSecond] = std::ranges::mismatch(first, second);
    return inFirst == first.end() || inSecond == second.end();
}

}  // namespace

int FindPng(const Files::Path& assetFolder, const Files::Path& artFolder) {
    // A picture in both would replace itself, and then be deleted.
    if (Overlap(fs::canonical(assetFolder), fs::canonical(artFolder))) {
        throw Files::Error("The asset folder and the art folder must not hold one another.");
    }

    const std::set<fs::path> assets = ListPictures(assetFolder);
    // A set, since a source may match several destinations and must be removed once.
    std::set<fs::path> copied;
    int count = 0;
    for (const fs::path& source : ListPictures(artFolder)) {
        for (const fs::path& destination : assets) {
            if (BaseName(source) != BaseName(destination)) continue;
            Files::Replace(destination, Files::Read(source).value());
            Log::Error("Replace success {} {}", source.string(), destination.string());
            copied.insert(source);
            ++count;
        }
    }
    // Runs after the last write, because a failed read or write throws out of the loop above and
    // must leave the art folder whole.
    for (const fs::path& source : copied) fs::remove(source);
    return count;
}

}  // namespace frellow::ReplaceArtHelper
