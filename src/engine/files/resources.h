#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that ship with the game, named by their path in the asset folder: "locales/en.json".
namespace frellow::Resources {

/// The folder "assets" beside the one that holds the running program.
std::filesystem::path DefaultFolder();

/// Throws Files::Error for a name that would lead out of the asset folder, or that holds a nul.
std::filesystem::path PathOf(std::string_view name);

/// False for such a name too.
bool Exists(std::string_view name);
std::optional<std::string> TryRead(std::string_view name);

/// Throws Files::Error, naming the asset, when it is missing.
std::string Read(std::string_view name);

/// Throws Files::Error, naming the asset, when one that the build made is missing.
void RequireAll();

/// The names of the files in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace frellow::Resources
