/*
 * Tunes the levels in the order of the file and puts the results back into its text. TuneLevels
 * parses the text once for the curve, then edits that same text through SetLimit for each limited
 * level and SetSwaps at the end. The file is replaced only after every level has found a deck, so
 * an exception before that leaves it as it was.
 */
#include <cstdlib>
#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/files/files.h"
#include "foundation/core/json_archive.h"
#include "tests/engine/support/engine_test.h"
#include "tools/levels/level_tuner.h"

namespace frellow::Solitaire {
namespace {

constexpr char kHelp[] = R"(Tunes the levels that a services file lists in "level_goal_config", one on each line.

It takes their goals, the burials and the hard marks as designed, and rewrites the limits and "levelAdjustment" in
place. To give a level a limit, set it to 1. The same file always gives the same result; docs/levels.md has the method.
)";

constexpr char kRow[] = "{:>5}  {:<6}  {:>4}  {:>5}  {:>4}  {:>4}  {:>5}\n";
constexpr std::size_t kSwapsPerLine = 12;

/// The file is edited as text, which keeps its layout.
void SetLimit(std::string& text, int level, int limit) {
    // The dot stops at a line break, so the match stays on the level's own line, and the comma
    // keeps level 1 from matching 12.
    const std::regex place(fmt::format(R"(("levelId": {},.*"(move|time)Limit": )\d+)", level));
    // With two digits in $01 the limit cannot run into the group number: $0145 is group 1 and then
    // 45, while $145 would ask for group 14.
    text = std::regex_replace(text, place, fmt::format("$01{}", limit));
}

void SetSwaps(std::string& text, const std::vector<std::string>& swaps) {
    std::vector<std::string> lines;
    for (auto first = swaps.begin(); first != swaps.end();) {
        // The bound stops a short last line at the end: 30 swaps give lines of 12, 12 and 6.
        const auto last = std::ranges::next(first, kSwapsPerLine, swaps.end());
        lines.push_back(fmt::format("\n      {{\"swap\": \"{}\"}}", fmt::join(first, last, ", ")));
        first = last;
    }
    const std::regex place(R"(("levelAdjustment": \[)[^\]]*)");
    // regex_replace returns the text unchanged when nothing matches, so a missing list has to be
    // caught here.
    if (!std::regex_search(text, place)) throw std::runtime_error(R"(The file has no list "levelAdjustment".)");
    text = std::regex_replace(text, place, fmt::format("$01{}\n    ", fmt::join(lines, ",")));
}

void TuneLevels(const Files::Path& file) {
    // Declared before the engine, so that the folder outlives it.
    const TemporaryFolder scratch;
    const Engine engine({.dataFolder = scratch.Path(), .logToTerminal = false});
    std::string text = Files::Read(file).value();
    const Curve curve = ParseJson<Curve>(nlohmann::json::parse(text).at("remoteConfig").dump()).value();

    LevelTuner tuner(curve);
    std::vector<std::string> swaps;
    fmt::print(kRow, "level", "grade", "deck", "won %", "plan", "par", "limit");
    for (const GoalLevelData& level : curve.level_goal_config) {
        const TunedLevel tuned = tuner.Tune(level);
        const GoalParams& terms = tuned.level.goal.params;
        // Zero in both means a level without a limit, whose line is left alone.
        const int limit = std::max(terms.moveLimit, terms.timeLimit);
        if (limit > 0) SetLimit(text, level.levelId, limit);
        if (tuned.deck != level.levelId) swaps.push_back(fmt::format("{}-{}", level.levelId, tuned.deck));
        fmt::print(kRow, level.levelId, NameOf(tuned.grade), tuned.deck, tuned.winPercent, tuned.plannedMoves,
                   tuned.parMoves, limit == 0 ? "" : fmt::format("{}{}", limit, terms.timeLimit > 0 ? " s" : ""));
    }
    SetSwaps(text, swaps);
    Files::Replace(file, text);
}

}  // namespace
}  // namespace frellow::Solitaire

int main(int argc, char** argv) {
    using namespace frellow::Solitaire;
    frellow::Files::Path file;
    CLI::App app(kHelp);
    app.add_option("FILE", file, "The services file")->required()->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    try {
        TuneLevels(file);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tune_levels: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
