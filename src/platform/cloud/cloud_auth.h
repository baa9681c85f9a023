#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"

namespace frellow {

/// Someone who is signed in to the cloud platform.
struct CloudUser {
    std::string id;
};

/// The cloud platform's sign-in. Its tasks fail with the platform's error.
class CloudAuth {
public:
    virtual ~CloudAuth() = default;

    /// A sign-in outlasts the run.
    virtual std::optional<CloudUser> CurrentUser() const = 0;
    virtual Task<std::optional<CloudUser>> SignInAnonymously() = 0;

    /// What proves the current user to a backend. It is a secret: never log or store it.
    virtual Task<std::string> IdentityToken() = 0;
};

}  // namespace frellow
