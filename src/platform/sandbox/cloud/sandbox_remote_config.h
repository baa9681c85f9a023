#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/cloud/remote_config.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Serves the services file's "remoteConfig", a value that is not a string as its JSON text, and keeps what has been
/// activated in the data folder. Its operations are "Fetch" and "Activate"; while the fault "remoteConfig.Quota"
/// fails, fetches are throttled.
class SandboxRemoteConfig final : public RemoteConfig, public SandboxService {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    SandboxRemoteConfig();

    Task<FetchInfo> Fetch() override;
    Task<> Activate() override;
    std::optional<std::string> Value(std::string_view key) const override;

    /// What the next fetch brings.
    Values served;

private:
    std::optional<Values> fetched_;
    Values activated_;
};

}  // namespace frellow
