#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/async/task.h"
#include "engine/core/signal.h"
#include "platform/sandbox/fault.h"

namespace frellow {

/// The base of every stand-in for an outside service. Its name is that of its member in the services file, of its
/// faults and of its lines in the event log.
class SandboxService : public Object {
public:
    /// Done when it is time to answer an operation: on a later frame, after any delay or stall. It fails when the
    /// operation has been told to. An operation is usually a coroutine that begins with `co_await Respond("Load")`.
    Task<> Respond(std::string operation);

protected:
    explicit SandboxService(std::string name) : name_(std::move(name)) {}

    /// Read it in the constructor, so that a wrong value stops the start with a clear line.
    const nlohmann::json& Settings() const;

    /// For an operation that answers by a callback. Told to fail, it never does.
    void RespondWith(std::string operation, Action answer);

    /// For what answers at once and so cannot use Respond.
    Fault FaultOf(std::string_view operation = {}) const;

    /// Appends a line to the event log.
    void Record(std::string_view event) const;
    void Record(std::string_view event, const nlohmann::json& params) const;

private:
    std::string name_;
};

}  // namespace frellow
