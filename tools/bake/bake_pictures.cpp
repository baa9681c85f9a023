/*
 * Renders each drawing to a PNG of its own, named after the drawing, without an atlas.
 */
#include <cstdio>
#include <exception>
#include <filesystem>

#include <fmt/core.h>

#include "bake/art/render.h"

// The function-level try also catches the usage error, so every reported failure returns 1.
int main(int argc, char** argv) try {
    using namespace frellow::bake;
    if (argc != 4) throw std::invalid_argument("usage: bake_pictures SHARED_FOLDER PICTURE_FOLDER OUTPUT_FOLDER");
    const std::filesystem::path output = argv[3];
    std::filesystem::create_directories(output);
    for (const Drawing& drawing : ReadDrawings(argv[1], argv[2])) {
        Bitmap picture = Render(drawing);
        // Must come before writing, so that the file holds the bled colours.
        picture.BleedColours();
        picture.WritePng(output / (drawing.name + ".png"));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake_pictures: {}\n", error.what());
    return 1;
}
