#pragma once

#include <map>
#include <string>

#include "platform/ads/header_bidding.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Bids on every slot. The service "bidding", with "Request".
class SandboxHeaderBidding final : public HeaderBidding, public SandboxService {
public:
    SandboxHeaderBidding();

    void Initialize(const std::string& appId) override;
    Task<std::string> RequestBanner(std::string slotId, Vec2 size) override;

    /// By slot: the seconds, in real time, that its bid takes beyond the usual answer. It begins as the setting.
    std::map<std::string, float> delay;
};

}  // namespace frellow
