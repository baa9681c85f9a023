#pragma once

#include <filesystem>
#include <string_view>

namespace frellow {

/// A file seen as memory, of which only the parts that are read take up room.
class MappedFile {
public:
    /// Throws Files::Error.
    explicit MappedFile(const std::filesystem::path& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(start_), size_}; }

private:
    void* start_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace frellow
