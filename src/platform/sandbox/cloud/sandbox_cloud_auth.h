#pragma once

#include "platform/cloud/cloud_auth.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Signs anyone in, and remembers them in the preferences. The service "auth", with "SignIn" and "Token".
/// Its public fields begin as the settings of the same names.
class SandboxCloudAuth final : public CloudAuth, public SandboxService {
public:
    /// A token is this followed by the user's id. It opens nothing outside the sandbox.
    static constexpr std::string_view kTokenPrefix = "sandbox-identity-";

    SandboxCloudAuth();

    std::optional<CloudUser> CurrentUser() const override;
    Task<std::optional<CloudUser>> SignInAnonymously() override;
    Task<std::string> IdentityToken() override;

    /// Whether a sign-in succeeds without a user, as a platform may.
    bool noUser;
    /// Whether the token of a signed-in user comes empty.
    bool emptyToken;
};

}  // namespace frellow
