/*
 * Reads the folder and the two numbers straight into the helper's fields, runs it once and prints
 * how many files it moved.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "debug/editor/change_scane_name_helper.h"

int main(int argc, char** argv) try {
    frellow::ChangeScaneNameHelper helper;
    CLI::App app(
        "Renumbers the files \"Level N.*\" in FOLDER: one level gets a new number, and those below it follow.\n"
        "It changes nothing when a file that stays is in the way.");
    app.add_option("FOLDER", helper.pathName, "The folder of level files")->required()->check(CLI::ExistingDirectory);
    app.add_option("--from", helper.startName, "The highest level to move")->capture_default_str();
    app.add_option("--to", helper.startIndex, "Its new number")->capture_default_str();
    // Returns from main on --help or a bad argument, so StartChange runs only after the folder was
    // found to exist.
    CLI11_PARSE(app, argc, argv);

    fmt::print("Moved {} file(s).\n", helper.StartChange());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
