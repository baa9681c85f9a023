#pragma once

#include <optional>
#include <string>
#include <vector>

#include "offers/library/common.h"
#include "offers/library/offer_reward_grant.h"

namespace frellow::Talvex::ExternalOffers::Configs {

/// A reward that is earned by completing all of its events.
struct OfferRewardGroup {
    std::vector<std::string> EventIds;
    std::vector<OfferRewardEntry> Rewards;
};

/// How one partner's offers are run.
struct OfferSourceSettings {
    /// The first group that holds the event, or null.
    const OfferRewardGroup* GetRewardGroup(const std::string& eventId) const;

    std::string SourceId;
    bool IsEnabled = true;

    /// Days without a tap on its link after which the source is dropped. For this and the next, 0 is no limit.
    int InactiveDays = 0;
    int MaxCountPerSession = 0;

    /// Link templates: one for the source, and those of single events.
    std::string CtaLink;
    TextMap EventCtaLinks;
    std::vector<OfferRewardGroup> RewardGroups;
};

/// Where the templates of popups and widgets are published.
struct OffersAssetsSettings {
    bool UseAddressables = false;
    std::string Backend;
    std::string R2BaseUrl;
    std::string R2BasePath;
    std::string R2CatalogFile = "catalog_live.json";
    std::string GitHubOwner;
    std::string GitHubRepo;
    std::string GitHubBranch = "main";
    std::string GitHubBasePath;
    std::string GitHubCatalogFile = "catalog_live.json";

    /// A secret.
    std::string GitHubToken;

    /// Asset addresses by offer key.
    TextMap PopupAddresses;
    TextMap WidgetAddresses;
};

/// The remote configuration of the whole library. The queries give null for what it does not hold.
struct OffersRemoteConfig {
    const OfferSourceSettings* GetSource(const std::string& sourceId) const;
    const OfferRewardGroup* GetRewardGroup(const std::string& sourceId, const std::string& eventId) const;
    const std::vector<OfferRewardEntry>* GetRewards(const std::string& sourceId, const std::string& eventId) const;

    /// Whether the event has a group with at least one reward line.
    bool IsConfigured(const std::string& sourceId, const std::string& eventId) const;

    /// Link templates by source and by offer key.
    TextMap BuildCtaLinks() const;

    bool IsEnabled = true;

    /// The order in which sources take turns. One that is listed twice gets two.
    std::vector<std::string> OffersPattern;
    std::vector<int> LevelPlacements;
    int RepeatEveryNLevels = 0;
    int TimeBetweenOffersSeconds = 0;
    float CloseButtonDelaySeconds = 0;
    std::optional<OffersAssetsSettings> Assets;

    /// A source of the pattern whose key could not be read is missing here, and counts as disabled.
    std::vector<OfferSourceSettings> Sources;
};

}  // namespace frellow::Talvex::ExternalOffers::Configs
