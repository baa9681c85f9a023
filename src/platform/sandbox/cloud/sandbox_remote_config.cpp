#include "platform/sandbox/cloud/sandbox_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/files/files.h"

namespace frellow {
namespace {

constexpr double kThrottleMinutes = 30;

Files::Path CachePath() {
    return Files::DataFolder() / "remote_config.json";
}

SandboxRemoteConfig::Values ValuesIn(const nlohmann::json& object) {
    SandboxRemoteConfig::Values values;
    for (const auto& [key, value] : object.items()) {
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

/// The next fetch brings everything again, so a cache that does not read is simply dropped.
SandboxRemoteConfig::Values ReadCache() {
    try {
        return ValuesIn(nlohmann::json::parse(Files::Read(CachePath()).value_or("{}")));
    } catch (const std::exception& error) {
        Log::Warning("[Sandbox] Dropping the stored remote configuration: {}", error.what());
        return {};
    }
}

}  // namespace

SandboxRemoteConfig::SandboxRemoteConfig()
    : SandboxService("remoteConfig"), served(ValuesIn(Settings())), activated_(ReadCache()) {}

Task<FetchInfo> SandboxRemoteConfig::Fetch() {
    const Task<> answer = Respond("Fetch");
    co_await answer;
    if (FaultOf("Quota").fails) {
        co_return FetchInfo{FetchStatus::Failure, FetchFailureReason::Throttled,
                            DateTime::UtcNow().AddMinutes(kThrottleMinutes)};
    }
    fetched_ = served;
    co_return FetchInfo{};
}

Task<> SandboxRemoteConfig::Activate() {
    const Task<> answer = Respond("Activate");
    co_await answer;
    if (!fetched_ || *fetched_ == activated_) co_return;

    activated_ = *fetched_;
    try {
        Files::Replace(CachePath(), nlohmann::json(activated_).dump(2));
    } catch (const Files::Error& error) {
        Log::Warning("[Sandbox] The remote configuration holds only for this run: {}", error.what());
    }
}

std::optional<std::string> SandboxRemoteConfig::Value(std::string_view key) const {
    const auto found = activated_.find(key);
    return found == activated_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace frellow
