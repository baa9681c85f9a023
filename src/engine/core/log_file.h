#pragma once

#include <filesystem>

namespace frellow {

/// Sends the log to a file for as long as it lives. The Engine owns one.
class LogFile {
public:
    /// Throws when the file cannot be opened. With `echo`, warnings and errors also reach the terminal.
    LogFile(const std::filesystem::path& path, bool echo);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();
};

}  // namespace frellow
