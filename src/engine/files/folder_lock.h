#pragma once

#include <filesystem>

namespace frellow {

/// Keeps the data folder to one run at a time, so that two copies of the game never write over each other.
/// The system lets go of it however the process ends.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws Files::Error when it cannot be written or another run holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

}  // namespace frellow
