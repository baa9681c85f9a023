/*
 * Opens the data folder itself and holds an exclusive flock on that descriptor for as long as the
 * object lives.
 */
#include "engine/files/folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/files/files.h"

namespace frellow {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) == 0) {
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (descriptor_ < 0) {
        // Making the folder has succeeded in this case, so the cause is the errno of access or
        // open, whichever failed.
        if (!error) error.assign(errno, std::generic_category());
        throw Files::Error("Cannot write to the data folder " + folder.string() + ": " + error.message());
    }

    // A file system that has no locks is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw Files::Error("Another copy of the game is already using the data folder " + folder.string() + ".");
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the lock as well.
    close(descriptor_);
}

}  // namespace frellow
