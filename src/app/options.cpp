/*
 * Turns the command line into Options and runs a program with them. RunProgram declares the
 * options, parses, fills in the data folder and calls `run`, and its catch blocks turn each kind
 * of failure into an exit code. The helpers report trouble by throwing, so they must be called
 * inside that try block.
 */
#include "app/options.h"

#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/strings.h"

namespace frellow {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 4096;
constexpr int kBadUsage = 2;

// "800x600" gives {800, 600}. Text without exactly two sides, or with a side that is no number,
// counts as 0 pixels and so fails the same range check as "10x600".
glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= kShortestSide && pixels <= kLongestSide) return pixels;
        throw CLI::ValidationError(
            "--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text, kShortestSide, kLongestSide));
    };
    return {side(0), side(1)};
}

// An unset variable becomes an empty path, which isn't absolute, so it is passed over just like a
// relative one. With only HOME=/home/player the result is /home/player/.local/share/frellow.
std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    if (const auto dataHome = variable("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / "frellow";
    if (const auto home = variable("HOME"); home.is_absolute()) return home / ".local/share/frellow";
    throw std::runtime_error("There is no data folder, as HOME is not set. Name one with --data.");
}

void Declare(CLI::App& app, Options& options) {
    app.add_option("--data", options.dataFolder, "Where the player's data is kept (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--services", options.servicesFile, "How the stand-ins for outside services behave")
        ->type_name("FILE");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "The size of the screen")
        ->type_name("WxH");
    app.add_option("--seed", options.seed, "The seed of everything left to chance")->type_name("N");
    app.add_option("--language", options.language, "The device's language")->type_name("CODE");
    app.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
}

}  // namespace

int RunProgram(int argc, char** argv, const std::string& description, const std::function<void(const Options&)>& run) {
    Options options;
    CLI::App app(description);
    Declare(app, options);
    try {
        app.parse(argc, argv);
        // Looked up after parsing, so that --help and --data work even where HOME is not set.
        if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
        run(options);
        // CLI::Success, thrown for --help, is itself a ParseError. It must be caught first, or
        // asking for help would end as bad usage.
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{} (see --help)\n", error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace frellow
