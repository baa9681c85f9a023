#pragma once

#include "platform/cloud/cloud_platform.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Finds all that it needs, and then hands out a push token. The service "cloud", with "Check" and "Push".
/// Its public field begins as the setting of the same name.
class SandboxCloudPlatform final : public CloudPlatform, public SandboxService {
public:
    static constexpr char kPushToken[] = "sandbox-push-address";

    SandboxCloudPlatform();

    Task<DependencyStatus> CheckAndFixDependencies() override;

    /// The sender of a push message that follows the token; none when empty.
    std::string pushFrom;
};

}  // namespace frellow
