#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "offers/library/core/backend_records.h"

namespace frellow::Talvex::ExternalOffers::Core {

/// The way to the offers backend. A task fails when the backend cannot be reached.
class IExternalOffersTransport {
public:
    virtual ~IExternalOffersTransport() = default;

    virtual Task<std::optional<UserInfoResponse>> GetUserDataAsync(std::string adid,
                                                                   std::optional<AttributionInfo> attribution) = 0;
    virtual Task<> NotifyRewardClaimedAsync(std::string adid, std::vector<std::string> rewardIds,
                                            std::optional<int> daysSinceInstall) = 0;
};

}  // namespace frellow::Talvex::ExternalOffers::Core
