/*
 * Gives sandbox services their delays, faults, settings and log lines, all looked up in Sandbox
 * under the service's name.
 */
#include "platform/sandbox/sandbox_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "platform/sandbox/callback_threads.h"
#include "platform/sandbox/sandbox.h"

namespace frellow {

Task<> SandboxService::Respond(std::string operation) {
    // The delay is read once, but a stall is read again on each frame, so lifting it with SetFault
    // lets the operation go on. Failure is read last, so a fault set during the wait still counts.
    co_await RealSeconds(FaultOf(operation).delaySeconds);
    while (FaultOf(operation).stalls) co_await NextFrame();
    if (FaultOf(operation).fails) {
        throw std::runtime_error(fmt::format("The sandbox was told to fail {}.{}.", name_, operation));
    }
}

void SandboxService::RespondWith(std::string operation, Action answer) {
    Respond(std::move(operation)).Then(*this, [answer = std::move(answer)](const Task<>& response) {
        // A failed response is swallowed here, so the caller hears nothing.
        if (!response.IsFailed()) answer();
    });
}

const nlohmann::json& SandboxService::Settings() const {
    return Use<Sandbox>().Section(name_);
}

Fault SandboxService::FaultOf(std::string_view operation) const {
    return Use<Sandbox>().FaultOf(name_, operation);
}

void SandboxService::Record(std::string_view event) const {
    Record(event, nlohmann::json::object());
}

void SandboxService::Record(std::string_view event, const nlohmann::json& params) const {
    // A real service may be as strict, and the thread sanitizer does not always see it.
    if (CallbackThreads::IsCallbackThread()) {
        // Appends directly, because Record would find the same thread and call itself without end.
        // The event's own line still follows.
        Use<Sandbox>().Events().Append("sandbox", "called_from_callback_thread", {{"service", name_}, {"name", event}});
    }
    Use<Sandbox>().Events().Append(name_, event, params);
}

}  // namespace frellow
