/*
 * Parses the services file once and serves its sections and faults to the sandbox services. The
 * constructor loads the section "faults", and SetFault can replace entries later.
 */
#include "platform/sandbox/sandbox.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/files/files.h"

namespace frellow {
namespace {

using nlohmann::json;

Fault ReadFault(const std::string& target, const json& value) {
    if (value == "fail") return Fault::Fail();
    if (value == "stall") return Fault::Stall();
    // 2.5 gives a delay of 2.5 seconds, while -1 falls through to the error.
    if (value.is_number() && value >= 0) return Fault::Late(value.get<double>());
    throw std::runtime_error(fmt::format(R"(The fault "{}" is not "fail", "stall" or a number of seconds.)", target));
}

}  // namespace

Sandbox::Sandbox(std::string_view services)
    : file_(std::make_unique<json>(json::parse(services))), events_(Files::DataFolder() / "events.jsonl") {
    if (!file_->is_object()) throw std::runtime_error("It is not a JSON object.");
    // Checked up front, because Section promises an object: {"store": 3} is refused here.
    for (const auto& [name, section] : file_->items()) {
        if (!section.is_object()) throw std::runtime_error(fmt::format("\"{}\" is not an object.", name));
    }
    for (const auto& [target, value] : Section("faults").items()) SetFault(target, ReadFault(target, value));
}

Sandbox::~Sandbox() = default;

const json& Sandbox::Section(std::string_view name) const {
    // Static, so that the returned reference stays valid after the call.
    static const json kEmpty = json::object();
    const auto found = file_->find(name);
    return found == file_->end() ? kEmpty : *found;
}

void Sandbox::SetFault(std::string target, Fault fault) {
    faults_[std::move(target)] = fault;
}

Fault Sandbox::FaultOf(std::string_view service, std::string_view operation) const {
    // An entry for "offers.RewardClaimed" wins over one for "offers", even when it is Fault{}, so
    // one operation can be spared its service's fault.
    auto found = faults_.find(fmt::format("{}.{}", service, operation));
    if (found == faults_.end()) found = faults_.find(service);
    return found == faults_.end() ? Fault{} : found->second;
}

}  // namespace frellow
