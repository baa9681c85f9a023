#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/enum_names.h"
#include "engine/core/signal.h"

namespace frellow {

FRELLOW_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableMissing, UnavailableOther);

/// The platform beneath the cloud's analytics, sign-in and configuration, with its push messages.
class CloudPlatform {
public:
    virtual ~CloudPlatform() = default;

    /// Starts the platform when the device has all that it needs. The task does not fail.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;

    /// The device's address for push messages. It is a secret: never log it.
    Signal<const std::string&> pushTokenReceived;
    /// Raised with the message's sender.
    Signal<const std::string&> pushMessageReceived;
};

}  // namespace frellow
