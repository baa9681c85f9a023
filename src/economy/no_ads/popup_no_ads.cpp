/*
 * Runs the offer of the two longer removals: each showing refreshes the prices and the bonus, and
 * both buttons end in Buy, which tracks the click and starts the checkout.
 */
#include "economy/no_ads/popup_no_ads.h"

#include <string_view>

#include "economy/catalogue/resource_controller.h"
#include "economy/no_ads/no_ads_controller.h"
#include "economy/rewards/popup_receive_reward.h"
#include "economy/shop/iap_controller.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void PopupNoAds::OnCreate() {
    NoAdsController::Instance()->HideOnceRemoved(*this);
}

void PopupNoAds::Show() {
    BasePopup::Show();
    // Prices are read at each showing, so a changed one is picked up the next time.
    priceForeverText_->SetText(IAPController::GetIapPackPriceString(IAPController::noads_id));
    price7DayText_->SetText(IAPController::GetIapPackPriceString(IAPController::noads_7days));
    ShowBonus();
}

void PopupNoAds::BuyForever() {
    // The bonus appears in the reward popup only from the purchase callback, never on the click.
    Buy(IAPController::noads_id, [] {
        TopCanvas::Instance()->popupReceiveReward().Show(ResourceController::Instance()->bonusNoadForeverRewards);
    });
}

void PopupNoAds::Buy(std::string_view productId, Action onBought) {
    TrackPopupInteraction(PopupAction::kClicked, productId);
    IAPController::Instance()->Checkout(productId, this, productId, std::move(onBought));
}

}  // namespace frellow
