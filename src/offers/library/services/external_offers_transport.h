#pragma once

#include "offers/library/core/transport.h"
#include "platform/cloud/cloud_functions.h"

namespace frellow::Talvex::ExternalOffers::Services {

/// Reaches the backend through its callable functions "GetUserData" and "RewardClaimed". Whatever it cannot read in
/// an answer is left out, so only a failed call fails.
class ExternalOffersTransport final : public Core::IExternalOffersTransport, public Object {
public:
    /// Throws when the cloud platform is not there.
    explicit ExternalOffersTransport(std::string appId);

    Task<std::optional<UserInfoResponse>> GetUserDataAsync(std::string adid,
                                                           std::optional<AttributionInfo> attribution) override;
    Task<> NotifyRewardClaimedAsync(std::string adid, std::vector<std::string> rewardIds,
                                    std::optional<int> daysSinceInstall) override;

private:
    CloudFunctions& functions_;
    std::string appId_;
};

}  // namespace frellow::Talvex::ExternalOffers::Services
