#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "offers/library/common.h"

namespace frellow::Talvex::ExternalOffers {

/// One line of a reward. The type is the game's own name for an item.
struct OfferRewardEntry {
    std::string Type;
    std::int64_t Amount = 0;

    bool operator==(const OfferRewardEntry&) const = default;
};

/// A configured reward group that the player has earned in full, for the game to grant and then confirm.
struct OfferRewardGrant {
    /// The same on every device and in every run, so that the game can remember what it has granted.
    std::string RewardId() const { return OfferKey(Source, EventId); }

    std::string Source;

    /// The last of `EventIds`.
    std::string EventId;
    std::vector<std::string> EventIds;
    std::vector<OfferRewardEntry> Items;

    /// The backend's ids, to acknowledge once the items are granted.
    std::vector<std::string> ClaimIds;
};

}  // namespace frellow::Talvex::ExternalOffers
