#pragma once

#include "platform/device/store_review.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Says that a store would ask for a review here. The service "review", with "Request" and "Launch".
class SandboxStoreReview final : public StoreReview, public SandboxService {
public:
    SandboxStoreReview() : SandboxService("review") {}

    Task<ReviewInfo> RequestFlow() override;
    Task<> LaunchFlow(ReviewInfo info) override;
};

}  // namespace frellow
