#include "offers/library/flow/offer_reward_grouping.h"

#include <map>
#include <set>

namespace frellow::Talvex::ExternalOffers::Flow::OfferRewardGrouping {
namespace {

/// The backend's reward ids, by source and event id.
using RewardIds = std::map<std::pair<std::string, std::string>, std::string>;

std::optional<OfferRewardGrant> GrantOf(const std::string& source, const Configs::OfferRewardGroup& group,
                                        const RewardIds& earned) {
    OfferRewardGrant grant{source, group.EventIds.back(), group.EventIds, group.Rewards};
    for (const std::string& eventId : group.EventIds) {
        const auto found = earned.find({source, eventId});
        if (found == earned.end()) return std::nullopt;
        grant.ClaimIds.push_back(found->second);
    }
    return grant;
}

}  // namespace

std::vector<OfferRewardGrant> BuildGrants(const Configs::OffersRemoteConfig& config,
                                          const std::vector<EligibleReward>& rewards,
                                          const std::function<void(const EligibleReward&)>& unconfigured) {
    RewardIds earned;
    for (const EligibleReward& reward : rewards) earned[{reward.Source, reward.EventId}] = reward.RewardId;

    std::vector<OfferRewardGrant> grants;
    std::set<const Configs::OfferRewardGroup*> used;
    for (const EligibleReward& reward : rewards) {
        const auto* group = config.GetRewardGroup(reward.Source, reward.EventId);
        if (!group || group->Rewards.empty()) {
            unconfigured(reward);
        } else if (used.insert(group).second) {
            if (auto grant = GrantOf(reward.Source, *group, earned)) grants.push_back(std::move(*grant));
        }
    }
    return grants;
}

}  // namespace frellow::Talvex::ExternalOffers::Flow::OfferRewardGrouping
