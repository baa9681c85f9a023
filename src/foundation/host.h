#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/ace_card_type.h"
#include "foundation/records/shop_pack_id.h"
#include "platform/event_params.h"

namespace frellow {

/// What the foundation needs from the game around it.
class FoundationHost {
public:
    virtual ~FoundationHost() = default;

    // Services

    /// Whether the cloud platform has started. The remote configuration waits for it.
    virtual bool IsCloudReady() const = 0;

    /// Whether analytics has been given this user property in this run.
    virtual bool HasUserProperty(std::string_view name) const = 0;
    virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
    virtual void SetRewardedAdUnits(const std::vector<std::string>& unitIds) = 0;

    // Economy

    virtual void RemoveAdsForever() = 0;

    /// Grants the timed removal that this product sells, without reporting a purchase.
    virtual void RemoveAdsWith(std::string_view productId) = 0;

    /// Tells those who wait for it that ads have been removed.
    virtual void AnnounceAdsRemoved() = 0;

    /// How long the VIP card of this pack lasts.
    virtual int VipCardSeconds(ShopPackId pack) const = 0;
    virtual void SetProgressRewards(const std::vector<ProgressRewardElement>& rewards) = 0;

    // Levels

    virtual int LevelFileCount() const = 0;

    /// Takes the slot of each level, level 1 first.
    virtual void SetLevelSlots(std::vector<int> slots) = 0;

    /// The level on screen, or nothing before there is one.
    virtual std::optional<int> CurrentLevel() const = 0;
};

}  // namespace frellow
