#include "platform/sandbox/device/sandbox_network.h"

namespace frellow {

Reachability SandboxNetwork::GetReachability() const {
    return FaultOf().fails ? Reachability::NotReachable : Reachability::ViaLocalNetwork;
}

Task<> SandboxNetwork::Ping(std::string) {
    const Promise<> reply;
    RespondWith("Ping", [reply] { reply.Resolve(); });
    return reply.GetTask();
}

}  // namespace frellow
