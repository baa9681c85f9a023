/*
 * Shows one reward, 250 as "250" and 0 as an empty text.
 */
#include "offers/library/ui/offer_reward_item.h"

namespace frellow::Talvex::ExternalOffers::UI {

void OfferRewardItem::Set(const Sprite& icon, std::int64_t amount) {
    if (icon_) {
        icon_->sprite = icon;
        // An empty sprite switches the image off.
        icon_->SetEnabled(static_cast<bool>(icon));
    }
    if (amountText_) amountText_->SetText(amount > 0 ? std::to_string(amount) : "");
}

}  // namespace frellow::Talvex::ExternalOffers::UI
