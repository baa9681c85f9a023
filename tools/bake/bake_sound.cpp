/*
 * Reads instruments and scores from two JSON files and writes a WAV file for each score. Each
 * score passes through `ParseScore`, `Mix` and `WriteWav` before the next begins, so a failure
 * leaves the files already written in place.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/sound/mix.h"
#include "bake/sound/score.h"

int main(int argc, char** argv) {
    using namespace frellow::bake;
    if (argc != 4) {
        fmt::print(stderr, "usage: bake_sound INSTRUMENTS_FILE SCORES_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        const auto instruments = nlohmann::json::parse(std::ifstream(argv[1]));
        const auto scores = nlohmann::json::parse(std::ifstream(argv[2]));
        const std::filesystem::path folder = argv[3];
        std::filesystem::create_directories(folder);
        // The key of a score becomes its file name: `click` is written to `click.wav`.
        for (const auto& [name, score] : scores.items()) {
            WriteWav(Mix(ParseScore(score, instruments)), folder / (name + ".wav"));
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake_sound: {}: {}\n", argv[2], error.what());
        return 1;
    }
}
