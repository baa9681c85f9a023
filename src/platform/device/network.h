#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/enum_names.h"

namespace frellow {

FRELLOW_ENUM(Reachability, NotReachable, ViaCarrier, ViaLocalNetwork);

/// The device's connection.
class Network {
public:
    virtual ~Network() = default;

    /// What the device believes; only an answer from outside proves it.
    virtual Reachability GetReachability() const = 0;

    /// Done once the address has answered, which may be never. It does not fail.
    virtual Task<> Ping(std::string address) = 0;
};

}  // namespace frellow
