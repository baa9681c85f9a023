#pragma once

#include <functional>
#include <vector>

#include "offers/library/configs/offers_remote_config.h"
#include "offers/library/core/backend_records.h"

namespace frellow::Talvex::ExternalOffers::Flow::OfferRewardGrouping {

/// One grant for each reward group whose events are all among `rewards`; the rewards of an incomplete group are left
/// for a later fetch. Those for which nothing is configured go to `unconfigured`.
std::vector<OfferRewardGrant> BuildGrants(const Configs::OffersRemoteConfig& config,
                                          const std::vector<EligibleReward>& rewards,
                                          const std::function<void(const EligibleReward&)>& unconfigured);

}  // namespace frellow::Talvex::ExternalOffers::Flow::OfferRewardGrouping
