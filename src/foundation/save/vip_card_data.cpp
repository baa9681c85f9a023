/*
 * Tests a VIP card against the game clock, where the moment of ExpiredDate itself already counts
 * as expired, and counts the purchases of each pack.
 */
#include "foundation/save/vip_card_data.h"

#include "foundation/core/date_time_helper.h"
#include "foundation/core/saturating.h"

namespace frellow {

bool VipCardDataElement::IsExpired() const {
    return DateTimeHelper::Instance()->GetTimeNow() >= ExpiredDate;
}

void VipCardData::AddCounter(ShopPackId cardId) {
    const auto counter = std::ranges::find(PurchasedCardsCounter, cardId, &VipCardBoughtCounter::cardId);
    if (counter == PurchasedCardsCounter.end()) {
        // The first purchase creates the entry at 1, so a pack without an entry has not been
        // counted yet.
        PurchasedCardsCounter.push_back({cardId, 1});
    } else {
        AddSaturating(counter->count, 1);
    }
}

}  // namespace frellow
