#pragma once

#include "platform/ads/header_bidding.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Bids on every slot. The service "bidding", with "Request".
class SandboxHeaderBidding final : public HeaderBidding, public SandboxService {
public:
    SandboxHeaderBidding() : SandboxService("bidding") {}

    void Initialize(const std::string& appId) override;
    Task<std::string> RequestBanner(std::string slotId, Vec2 size) override;
};

}  // namespace frellow
