#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "foundation/records/reward_item_data.h"
#include "offers/game/driver/common.h"

/// Turns the reward lines of the offers' configuration into the game's own terms.
namespace frellow::OfferRewardItems {

/// Takes everyday names, such as "coins" or "Undo Boosters", and an ItemType's own name or number.
std::optional<ItemType> TryMapItemType(std::string_view typeName);

/// Nothing unless there are lines, and each has a known type and a positive amount that fits an int.
std::optional<std::vector<RewardItemData>> TryBuildRewardItems(const OfferRewardGrant& grant);

/// Empty for a type that is unknown or has no icon.
Sprite ResolveRewardIcon(const std::string& typeName);

/// A name that the analytics services accept for a parameter.
std::string SanitizeAnalyticsParameter(std::string_view typeName);

}  // namespace frellow::OfferRewardItems
