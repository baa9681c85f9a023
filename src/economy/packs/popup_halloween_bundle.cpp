/*
 * Sells the Halloween bundle and keeps a record of its showings and clicks in the save. Show
 * stores the close callback, displays the price and updates the record; Buy starts the checkout,
 * whose callback presents the rewards and closes the offer. Hide then runs the close callback,
 * whichever way the popup was closed.
 */
#include "economy/packs/popup_halloween_bundle.h"

#include <string>
#include <string_view>
#include <utility>

#include "economy/catalogue/resource_controller.h"
#include "economy/no_ads/no_ads_controller.h"
#include "economy/rewards/popup_receive_reward.h"
#include "economy/shop/iap_controller.h"
#include "engine/core/date_time.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/saturating.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_data.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr std::string_view kProduct = IAPController::halloween_bundle;

void CountAndReport(int& count, std::string_view eventName) {
    // Raises the count before logging it, so the first event carries the number 1.
    AddSaturating(count, 1);
    AnalyticsManager::LogEvent(eventName, "number", std::to_string(count));
}

}  // namespace

void PopupHalloweenBundle::OnCreate() {
    NoAdsController::Instance()->HideOnceRemoved(*this);
}

void PopupHalloweenBundle::Show(Action callback) {
    onCloseCallback_ = std::move(callback);
    SetPopupAnalyticsOverride(std::string(kProduct), "iap");
    BasePopup::Show();
    priceText_->SetText(IAPController::GetIapPackPriceString(kProduct));

    HalloweenBundleData& record = PlayerSave().halloweenBundleData;
    record.lastPopupTime = DateTime::Now();
    record.lastAutoPopupLevel = FBUtils::GetClassicLevel();
    CountAndReport(record.popupTime, "Halloween_IAP_shown");
}

void PopupHalloweenBundle::Buy() {
    TrackPopupInteraction(PopupAction::kClicked, kProduct);
    const auto onBought = [this] {
        TopCanvas::Instance()->popupReceiveReward().Show(ResourceController::Instance()->halloweenBundleRewards);
        // The offer may already be gone by now, hidden by the player or by the signal for removed
        // ads. The check avoids a second Hide.
        if (IsShown()) Hide();
    };
    // The callback uses this popup and may run long after Buy has returned, which is why it is
    // bound to the popup through Owned.
    IAPController::Instance()->Checkout(kProduct, this, kProduct, Owned(*this, onBought));
    // Counts the click itself, whatever becomes of the checkout.
    CountAndReport(PlayerSave().halloweenBundleData.ctaButtonClickedTime, "Halloween_IAP_clicks");
}

void PopupHalloweenBundle::Hide() {
    BasePopup::Hide();
    // Taking the callback out first limits it to one run for each Show, even if it leads back to
    // Hide.
    if (const Action callback = std::exchange(onCloseCallback_, {})) callback();
}

}  // namespace frellow
