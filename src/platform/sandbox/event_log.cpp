#include "platform/sandbox/event_log.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/files/files.h"

namespace frellow {

EventLog::EventLog(std::filesystem::path path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {
    Open();
}

void EventLog::Append(std::string_view service, std::string_view name, const nlohmann::json& params) {
    nlohmann::ordered_json line{{"service", service}, {"name", name}};
    line["params"] = params.is_null() ? nlohmann::json::object() : params;
    file_.clear();
    file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    if (std::cmp_greater(std::streamoff(file_.tellp()), maxBytes_)) DropOlderHalf();
}

void EventLog::Open() {
    file_ = std::ofstream(path_, std::ios::app | std::ios::ate);
}

void EventLog::DropOlderHalf() {
    try {
        const std::string lines = Files::Read(path_).value_or("");
        const std::size_t cut = lines.find('\n', lines.size() - std::min<std::size_t>(lines.size(), maxBytes_ / 2));
        Files::Replace(path_, cut == lines.npos ? std::string() : lines.substr(cut + 1));
    } catch (const Files::Error& error) {
        Log::Warning("[Sandbox] {}", error.what());
    }
    Open();
}

}  // namespace frellow
