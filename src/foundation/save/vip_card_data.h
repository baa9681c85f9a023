#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "foundation/records/shop_pack_id.h"

namespace frellow {

/// One pass that the player holds for a while. Its dates are on the game clock.
struct VipCardDataElement {
    DateTime PurchaseDate;
    DateTime ExpiredDate;
    ShopPackId cardId = ShopPackId::None;
    std::string ExtentData;

    bool IsExpired() const;
    bool operator==(const VipCardDataElement&) const = default;
};

/// How often one pass has been bought.
struct VipCardBoughtCounter {
    ShopPackId cardId = ShopPackId::None;
    int count = 0;

    bool operator==(const VipCardBoughtCounter&) const = default;
};

/// The passes that the player holds, at most one of each, and those bought so far.
struct VipCardData {
    std::vector<VipCardDataElement> PurchasedCards;
    std::vector<VipCardBoughtCounter> PurchasedCardsCounter;

    void InitData() { PurchasedCards.clear(); }
    void AddCounter(ShopPackId cardId);
    bool operator==(const VipCardData&) const = default;
};

}  // namespace frellow
