#pragma once

#include <string>

#include "foundation/records/item_type.h"

namespace frellow {

/// One grant: an amount of one item.
struct RewardItemData {
    ItemType itemType = ItemType::Gold;
    int value = 0;

    /// The set's name for Ace_Card, and the seconds for Unlimited_Stamina_Classic.
    std::string extendData;

    bool operator==(const RewardItemData&) const = default;
};

class JsonArchive;
void Transfer(JsonArchive& json, RewardItemData& record);

}  // namespace frellow
