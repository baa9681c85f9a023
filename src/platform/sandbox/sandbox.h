#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/sandbox/event_log.h"
#include "platform/sandbox/fault.h"

namespace frellow {

/// What the stand-ins for the outside services share: the services file, the faults and the record of calls.
/// Reach it with Use<Sandbox>().
class Sandbox {
public:
    /// Takes the text of a services file, and throws when it is not one.
    explicit Sandbox(std::string_view services);
    ~Sandbox();

    /// A member of the services file. It is always an object, and an empty one when the file has none.
    const nlohmann::json& Section(std::string_view name) const;

    /// `target` is a service, "offers", or one of its operations, "offers.RewardClaimed". Fault{} lifts a fault.
    void SetFault(std::string target, Fault fault);

    /// The operation's own fault, or else its service's.
    Fault FaultOf(std::string_view service, std::string_view operation = {}) const;

    EventLog& Events() { return events_; }

private:
    std::unique_ptr<nlohmann::json> file_;
    std::map<std::string, Fault, std::less<>> faults_;
    EventLog events_;
};

}  // namespace frellow
