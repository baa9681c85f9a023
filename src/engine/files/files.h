#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Reading and safely writing whole files.
namespace frellow::Files {

using Path = std::filesystem::path;

/// Its message names the file and the cause.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where this run keeps the player's data.
const Path& DataFolder();

/// Nothing when there is no such file; throws Error when there is one that cannot be read.
std::optional<std::string> Read(const Path& path);

/// Whatever happens, the file is afterwards wholly the old or wholly the new one. Throws Error.
void Replace(const Path& path, std::string_view contents);

/// Renames an unreadable file to "NAME.bad", or "NAME.bad.2" and so on, never over an earlier one. Throws Error.
Path MoveAside(const Path& path);

/// The steps of Replace, in order.
enum class WriteStep { Open, Write, Sync, Rename, SyncFolder };

/// Lets a test fail any step of Replace for the rest of the run, as a full or broken disk would.
void InjectFaults(std::function<bool(WriteStep, const Path&)> shouldFail);

/// The folders of one run; the engine sets them.
struct Folders {
    Path data;
    Path assets;
};

}  // namespace frellow::Files
