#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace frellow {

/// What the command line says. Whatever is empty is left to the program.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path servicesFile;
    std::optional<glm::ivec2> size;
    std::optional<std::uint64_t> seed;
    std::string language;
    std::string scene;
};

/// The frame of both programs: reads the options and calls `run` with them, with a data folder filled in.
/// Gives the exit code. Bad options, or an exception from `run`, end in one line on the terminal.
int RunProgram(int argc, char** argv, const std::string& description, const std::function<void(const Options&)>& run);

}  // namespace frellow
