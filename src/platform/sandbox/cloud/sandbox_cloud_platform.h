#pragma once

#include "platform/cloud/cloud_platform.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Finds all that it needs, and then hands out a push token. The service "cloud", with "Check" and "Push".
class SandboxCloudPlatform final : public CloudPlatform, public SandboxService {
public:
    static constexpr char kPushToken[] = "sandbox-push-address";

    SandboxCloudPlatform() : SandboxService("cloud") {}

    Task<DependencyStatus> CheckAndFixDependencies() override;
};

}  // namespace frellow
