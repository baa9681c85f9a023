/*
 * Takes two folders from the command line, hands them to FindPng and prints the count it returns.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "debug/editor/replace_art_helper.h"

int main(int argc, char** argv) try {
    frellow::Files::Path artFolder;
    // Relative, so it depends on the working directory unless --assets is given.
    frellow::Files::Path assetFolder = "assets";
    CLI::App app("Moves each PNG under ART over the project's PNGs of the same name. The others stay where they are.");
    app.add_option("ART", artFolder, "The folder of new pictures")->required()->check(CLI::ExistingDirectory);
    app.add_option("--assets", assetFolder, "The project's asset folder")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Both folders have one type, so the compiler would not notice them swapped.
    fmt::print("Replaced {} file(s).\n", frellow::ReplaceArtHelper::FindPng(assetFolder, artFolder));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
