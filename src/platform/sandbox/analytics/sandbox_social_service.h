#pragma once

#include "platform/analytics/social_service.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Records each activation. The service "social", with "Initialize".
class SandboxSocialService final : public SocialService, public SandboxService {
public:
    SandboxSocialService() : SandboxService("social") {}

    Task<> Initialize() override;
    bool IsInitialized() const override { return isInitialized_; }
    void ActivateApp() override { Record("activate_app"); }

private:
    bool isInitialized_ = false;
};

}  // namespace frellow
