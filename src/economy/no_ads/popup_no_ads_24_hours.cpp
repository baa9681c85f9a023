/*
 * Offers the removal for a day and tells the opener when the popup closes. Show(Action) stores the
 * callback before it shows the popup, and Hide spends it, whether the player closes the popup or
 * NoAdsController hides it after a purchase.
 */
#include "economy/no_ads/popup_no_ads_24_hours.h"

#include <string>
#include <string_view>
#include <utility>

#include "economy/no_ads/no_ads_controller.h"
#include "economy/shop/iap_controller.h"
#include "foundation/locale/localization_helper.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr std::string_view kProduct = IAPController::noads_24hour;

}  // namespace

void PopupNoAds24Hours::OnCreate() {
    NoAdsController::Instance()->HideOnceRemoved(*this);
}

void PopupNoAds24Hours::Show(Action callback) {
    onCloseCallback_ = std::move(callback);
    Show();
}

void PopupNoAds24Hours::Show() {
    SetPopupAnalyticsOverride(std::string(kProduct), "iap");
    BasePopup::Show();
    priceText_->SetText(IAPController::GetIapPackPriceString(kProduct));
}

void PopupNoAds24Hours::Hide() {
    BasePopup::Hide();
    // The member is emptied before the call, so a callback that shows or hides this popup again
    // cannot run itself twice.
    if (const Action callback = std::exchange(onCloseCallback_, {})) callback();
}

void PopupNoAds24Hours::Buy() {
    TrackPopupInteraction(PopupAction::kClicked, kProduct);
    IAPController::Instance()->Checkout(kProduct, this, kProduct, [] {
        TopCanvas::Instance()->ShowToast(LocalizationHelper::Get("no_ads_24h_active"));
    });
}

}  // namespace frellow
