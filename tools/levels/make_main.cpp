/*
 * Deals decks until enough are saved, moves an easy opening to the front and writes them all out
 * as numbered files. MakeLevels checks the target folder, starts the engine and passes the decks
 * from Generate through OpenGently to the writing loop. The seed is used in Generate alone; the
 * ordering after it depends only on the decks.
 */
#include <algorithm>
#include <cstdlib>
#include <span>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "foundation/core/json_archive.h"
#include "solitaire/authoring/level_generator.h"

namespace frellow::Solitaire {
namespace {

constexpr char kHelp[] = R"(Makes level decks that can be won.

It shuffles and plays deals until it has enough, and leaves every good one in FOLDER/Save/Levels and its log in
FOLDER/game.log. Then it numbers them in FOLDER/LevelTextDesign/Classic: the first thirty rise from the easiest deck
to an average one, by the steps that the generator needed, and the rest come as they were dealt. It never writes over
a deck. The game's own decks are made again, byte for byte, by

    make_levels --seed 1 --levels 500 FOLDER
)";

constexpr std::size_t kOpeningLevels = 30;

struct Request {
    Files::Path folder;
    std::uint64_t seed = 1;
    std::size_t levels = 500;
};

using Levels = std::vector<LevelDataOld>;

Levels Generate(const Request& request) {
    LevelGenerator generator(request.folder, RandomSource(request.seed));
    while (generator.SavedFiles().size() < request.levels) generator.StartCreateLevel();

    Levels levels;
    // The loop above ensures at least this many files, which first() requires. Any beyond the
    // count get no number.
    for (const Files::Path& file : std::span(generator.SavedFiles()).first(request.levels)) {
        levels.push_back(ParseJson<LevelDataOld>(Files::Read(file).value()).value());
    }
    return levels;
}

/// The opening takes evenly spaced decks from the easier half.
Levels OpenGently(Levels levels) {
    Levels easiestFirst = levels;
    std::ranges::stable_sort(easiestFirst, {}, &LevelDataOld::moveCount);

    // 500 decks give a stride of 500 / 2 / 30 = 8, so the picks are ranks 0, 8 and so on to 232.
    // Under 60 decks the quotient is 0, and a stride of 1 takes the easiest in turn.
    const std::size_t stride = std::max<std::size_t>(levels.size() / 2 / kOpeningLevels, 1);
    auto next = levels.begin();
    for (std::size_t level = 0; level < std::min(kOpeningLevels, levels.size()); ++level, ++next) {
        const auto chosen =
            std::ranges::find(next, levels.end(), easiestFirst[level * stride].deck, &LevelDataOld::deck);
        // Rotating rather than swapping keeps the decks passed over in dealt order: picking C from
        // A B C gives C A B.
        std::rotate(next, chosen, chosen + 1);
    }
    return levels;
}

void MakeLevels(const Request& request) {
    const Files::Path numbered = request.folder / "LevelTextDesign/Classic";
    create_directories(numbered);
    // The folder is created first because is_empty throws on a missing one. Refusing here comes
    // before any deck is dealt.
    if (!is_empty(numbered)) throw Files::Error(fmt::format("{} holds decks already.", numbered.string()));

    const Engine engine({.dataFolder = request.folder, .logToTerminal = false});
    for (int number = 1; const LevelDataOld& level : OpenGently(Generate(request))) {
        // Parsing and dumping again puts each deck on a single line, whatever layout Write gives
        // it.
        const std::string compact = nlohmann::json::parse(JsonArchive::Write(level)).dump();
        Files::Replace(numbered / fmt::format("Level {}.json", number++), compact + "\n");
    }
    fmt::print("Made {} decks in {}.\n", request.levels, numbered.string());
}

}  // namespace
}  // namespace frellow::Solitaire

int main(int argc, char** argv) {
    using namespace frellow::Solitaire;
    Request request;
    CLI::App app(kHelp);
    app.add_option("FOLDER", request.folder, "Where to work")->required();
    app.add_option("--seed", request.seed, "The seed of the shuffles")->capture_default_str();
    app.add_option("--levels", request.levels, "How many decks to make")
        ->check(CLI::Range(1, 10'000))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    try {
        MakeLevels(request);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "make_levels: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
