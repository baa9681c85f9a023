#include "platform/sandbox/device/sandbox_network.h"

namespace frellow {

Reachability SandboxNetwork::GetReachability() const {
    return FaultOf().fails ? Reachability::NotReachable : Reachability::ViaLocalNetwork;
}

Task<> SandboxNetwork::Ping(std::string) {
    const Promise<> reply;
    Respond("Ping").Then(*this, [reply](const Task<>& response) {
        if (!response.IsFailed()) reply.Resolve();
    });
    return reply.GetTask();
}

}  // namespace frellow
