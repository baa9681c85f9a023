#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace frellow {

/// The record of what the game told the outside world, as lines of {"service", "name", "params"}.
/// When the file outgrows its cap, its older half is dropped.
class EventLog {
public:
    explicit EventLog(std::filesystem::path path, std::uintmax_t maxBytes = 4 << 20);

    /// The line can be read from the file as soon as this returns. A full disk loses the line and nothing else.
    void Append(std::string_view service, std::string_view name, const nlohmann::json& params);

private:
    void Open();
    void DropOlderHalf();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::ofstream file_;
};

}  // namespace frellow
