#pragma once

#include <string>
#include <vector>

#include "offers/library/common.h"

namespace frellow::Talvex::ExternalOffers {

/// An offer that the backend is running for this player.
struct ActiveEventData {
    std::string Key() const { return OfferKey(Source, EventId); }

    std::string Source;
    std::string EventId;

    bool operator==(const ActiveEventData&) const = default;
};

/// A reward that the player has earned and the game has not yet acknowledged.
struct EligibleReward {
    std::string RewardId;
    std::string Source;
    std::string EventId;

    bool operator==(const EligibleReward&) const = default;
};

/// What the backend knows of a player.
struct UserInfoResponse {
    std::vector<ActiveEventData> ActiveEvents;
    std::vector<EligibleReward> EligibleRewards;
    std::string NetworkId;

    /// Opens the asset store. A secret.
    std::string AssetToken;
};

/// Where an install came from.
struct AttributionInfo {
    bool HasAny() const { return !InstallCountry.empty() || !NetworkName.empty() || !Campaign.empty(); }

    std::string InstallCountry;
    std::string NetworkName;
    std::string Campaign;
};

}  // namespace frellow::Talvex::ExternalOffers
