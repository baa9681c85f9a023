/*
 * Reads and replaces whole files through POSIX calls, and turns their failures into Error. Replace
 * writes a draft beside the target, syncs it, renames it over the target and syncs the folder.
 * Begin comes before each of these steps, so that a fault set by InjectFaults can stand in for a
 * real one. The fault callback lives in RunLocal, and so belongs to one run.
 */
#include "engine/files/files.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/run_local.h"

namespace frellow::Files {
namespace {

struct Faults {
    std::function<bool(WriteStep, const Path&)> shouldFail;
};

/// An open file or folder, or the failure to open one.
class Descriptor {
public:
    Descriptor(const Path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

// The default cause is errno as it stands at the call, so nothing that may change errno should
// come between the failed call and this one.
[[noreturn]] void Fail(std::string_view verb, const Path& path, int cause = errno) {
    throw Error(fmt::format("Cannot {} {}: {}", verb, path.string(), std::strerror(cause)));
}

void Begin(WriteStep step, const Path& path) {
    // Outside a run there is no RunLocal to ask, and no fault is injected.
    if (!RunStorage::Exists()) return;
    const auto& shouldFail = RunLocal<Faults>().shouldFail;
    if (shouldFail && shouldFail(step, path)) Fail("write", path, EIO);
}

void WriteDraft(const Path& draft, const Path& target, std::string_view contents) {
    Begin(WriteStep::Open, target);
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.IsOpen()) Fail("write", target);

    Begin(WriteStep::Write, target);
    while (!contents.empty()) {
        const ssize_t written = write(file.Number(), contents.data(), contents.size());
        if (written < 0 && errno != EINTR) Fail("write", target);
        // A write may take only part of the contents, so the loop goes on with the rest; an
        // interrupted one is made again.
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }

    Begin(WriteStep::Sync, target);
    if (fsync(file.Number()) != 0) Fail("write", target);
}

}  // namespace

const Path& DataFolder() {
    return RunLocal<Folders>().data;
}

std::optional<std::string> Read(const Path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file.IsOpen()) Fail("read", path);

    std::string contents;
    std::array<char, 16384> chunk;
    // A count of 0 is the end of the file and ends the loop.
    while (const ssize_t count = read(file.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) contents.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return contents;
}

void Replace(const Path& path, std::string_view contents) {
    const Path draft = path.string() + ".new";
    try {
        WriteDraft(draft, path, contents);
        Begin(WriteStep::Rename, path);
        if (rename(draft.c_str(), path.c_str()) != 0) Fail("write", path);
    } catch (const Error&) {
        // The target still has its old contents here, so only the draft has to go.
        unlink(draft.c_str());
        throw;
    }

    // The rename is sure to outlast a crash only once the folder is synced. A failure from here on
    // throws although the new contents are already in place.
    Begin(WriteStep::SyncFolder, path);
    const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen() || fsync(folder.Number()) != 0) Fail("write", path);
}

Path MoveAside(const Path& path) {
    Path aside = path.string() + ".bad";
    // For "prefs.json" the names tried are "prefs.json.bad", "prefs.json.bad.2",
    // "prefs.json.bad.3" and so on.
    for (int number = 2; access(aside.c_str(), F_OK) == 0; ++number) {
        aside = fmt::format("{}.bad.{}", path.string(), number);
    }
    if (rename(path.c_str(), aside.c_str()) != 0) Fail("move", path);
    return aside;
}

void InjectFaults(std::function<bool(WriteStep, const Path&)> shouldFail) {
    RunLocal<Faults>().shouldFail = std::move(shouldFail);
}

}  // namespace frellow::Files
