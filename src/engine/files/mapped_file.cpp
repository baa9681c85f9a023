/*
 * Maps a whole file read-only for the lifetime of the object; views from Bytes are valid no longer
 * than that.
 */
#include "engine/files/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/files/files.h"

namespace frellow {

MappedFile::MappedFile(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw Files::Error("Cannot open " + path.string());
    size_ = static_cast<std::size_t>(lseek(file, 0, SEEK_END));
    start_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file, 0);
    // The mapping outlives the descriptor, which can therefore be closed at once.
    close(file);
    if (start_ == MAP_FAILED) throw Files::Error("Cannot read " + path.string());
}

MappedFile::~MappedFile() {
    munmap(start_, size_);
}

}  // namespace frellow
