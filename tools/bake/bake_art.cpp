/*
 * Reads the drawings of one folder, bakes them into an atlas and writes it under that folder's own
 * name, so `art/ui` gives `ui`. Wrong usage returns 2, a failed bake 1.
 */
#include <cstdio>
#include <exception>
#include <filesystem>

#include <fmt/core.h>

#include "bake/art/atlas.h"
#include "bake/art/drawing.h"

int main(int argc, char** argv) {
    using namespace frellow::bake;
    if (argc != 4) {
        fmt::print(stderr, "usage: bake_art SHARED_FOLDER ATLAS_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[2];
        WriteAtlas(BakeAtlas(ReadDrawings(argv[1], folder)), argv[3], folder.filename().string());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake_art: {}: {}\n", argv[2], error.what());
        return 1;
    }
}
