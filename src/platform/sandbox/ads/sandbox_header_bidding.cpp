#include "platform/sandbox/ads/sandbox_header_bidding.h"

namespace frellow {

void SandboxHeaderBidding::Initialize(const std::string&) {
    Record("initialize");
}

Task<std::string> SandboxHeaderBidding::RequestBanner(std::string slotId, Vec2 size) {
    const Task<> answer = Respond("Request");
    co_await answer;
    co_return fmt::format("bid for {} at {}x{}", slotId, size.x, size.y);
}

}  // namespace frellow
