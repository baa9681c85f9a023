/*
 * Answers lookups by a chain: the source is found by its id, then the group in it that holds the
 * event, then that group's rewards, and a miss at one step gives null at the next. The pointers
 * lead into the config's own vectors, so they hold only while those stay unchanged and alive. The
 * link map, by contrast, is a fresh copy.
 */
#include "offers/library/configs/offers_remote_config.h"

#include <algorithm>

namespace frellow::Talvex::ExternalOffers::Configs {

const OfferRewardGroup* OfferSourceSettings::GetRewardGroup(const std::string& eventId) const {
    const auto holdsEvent = [&](const OfferRewardGroup& group) {
        return std::ranges::count(group.EventIds, eventId) > 0;
    };
    const auto found = std::ranges::find_if(RewardGroups, holdsEvent);
    // The `||` binds tighter than the `?:`, so an empty id gives null even if a group lists an
    // empty string.
    return eventId.empty() || found == RewardGroups.end() ? nullptr : &*found;
}

const OfferSourceSettings* OffersRemoteConfig::GetSource(const std::string& sourceId) const {
    const auto found = std::ranges::find(Sources, sourceId, &OfferSourceSettings::SourceId);
    return sourceId.empty() || found == Sources.end() ? nullptr : &*found;
}

const OfferRewardGroup* OffersRemoteConfig::GetRewardGroup(const std::string& sourceId,
                                                           const std::string& eventId) const {
    const OfferSourceSettings* source = GetSource(sourceId);
    return source ? source->GetRewardGroup(eventId) : nullptr;
}

const std::vector<OfferRewardEntry>* OffersRemoteConfig::GetRewards(const std::string& sourceId,
                                                                    const std::string& eventId) const {
    const OfferRewardGroup* group = GetRewardGroup(sourceId, eventId);
    return group ? &group->Rewards : nullptr;
}

bool OffersRemoteConfig::IsConfigured(const std::string& sourceId, const std::string& eventId) const {
    const auto* rewards = GetRewards(sourceId, eventId);
    // A group with an empty reward list gives a non-null pointer above, yet counts as not
    // configured.
    return rewards && !rewards->empty();
}

TextMap OffersRemoteConfig::BuildCtaLinks() const {
    TextMap links;
    for (const OfferSourceSettings& source : Sources) {
        if (!source.CtaLink.empty()) links[source.SourceId] = source.CtaLink;
        for (const auto& [eventId, link] : source.EventCtaLinks) links[OfferKey(source.SourceId, eventId)] = link;
    }
    return links;
}

}  // namespace frellow::Talvex::ExternalOffers::Configs
