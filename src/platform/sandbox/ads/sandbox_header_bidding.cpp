/*
 * Answers each banner request with a made-up text bid that names the slot and size, once the
 * service's usual answer has come.
 */
#include "platform/sandbox/ads/sandbox_header_bidding.h"

#include <nlohmann/json.hpp>

namespace frellow {

SandboxHeaderBidding::SandboxHeaderBidding() : SandboxService("bidding") {
    delay = Settings().value("delay", delay);
}

void SandboxHeaderBidding::Initialize(const std::string&) {
    Record("initialize");
}

Task<std::string> SandboxHeaderBidding::RequestBanner(std::string slotId, Vec2 size) {
    const Task<> answer = Respond("Request");
    co_await answer;
    // The extra wait starts after the usual answer, so the two times add up.
    if (const auto late = delay.find(slotId); late != delay.end()) co_await RealSeconds(late->second);
    co_return fmt::format("bid for {} at {}x{}", slotId, size.x, size.y);
}

}  // namespace frellow
