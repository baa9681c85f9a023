/*
 * Fills a popup's reward rows and wires its buttons, passing over any part that the template
 * lacks.
 */
#include "offers/library/ui/offer_popup.h"

#include "offers/library/talvex_external_offers.h"

namespace frellow::Talvex::ExternalOffers::UI {

void OfferPopup::SetRewards(const RewardDisplays& rewards) {
    if (!parts_.rewardTemplate) return;
    for (const Ref<OfferRewardItem>& item : rewardItems_) {
        if (item) item->GetNode().DestroyNow();
    }
    rewardItems_.clear();

    // The model row is hidden rather than destroyed, because its parent is looked up through it on
    // each call. An empty list therefore leaves no row showing.
    Node& rows = *parts_.rewardTemplate->GetNode().SetActive(false).Parent();
    for (const OfferRewardDisplay& reward : rewards) {
        OfferRewardItem& item = parts_.copyRewardTemplate(rows);
        item.Set(reward.Icon, reward.Amount);
        rewardItems_.emplace_back(item);
    }
}

void OfferPopup::OnCreate() {
    if (parts_.closeButton) parts_.closeButton->clicked.Connect(*this, [this] { Close(); });
    if (parts_.ctaButton) parts_.ctaButton->clicked.Connect(*this, &OfferPopup::FollowLink);
}

void OfferPopup::SetCloseButtonShown(bool shown) {
    if (parts_.closeButton) parts_.closeButton->GetNode().SetActive(shown);
}

void OfferPopup::FollowLink() {
    // Reported before Close, so the click precedes the Closed event. Without the library the popup
    // still closes.
    if (TalvexExternalOffers* offers = TalvexExternalOffers::Instance()) offers->NotifyPopupCtaClicked(*this);
    Close();
}

}  // namespace frellow::Talvex::ExternalOffers::UI
