#pragma once

#include "platform/device/network.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// A connection that sends no packet. The service "network": told to fail, the device is offline, and HTTP with it.
/// A fault of its operation "Ping" only delays or loses the replies.
class SandboxNetwork final : public Network, public SandboxService {
public:
    SandboxNetwork() : SandboxService("network") {}

    Reachability GetReachability() const override;
    Task<> Ping(std::string address) override;
};

}  // namespace frellow
