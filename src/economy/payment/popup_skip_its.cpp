/*
 * Handles the tap on the notice's button: it records the tap and the redirect, then opens the shop
 * at huge_skip_bundle.
 */
#include "economy/payment/popup_skip_its.h"

#include "economy/shop/popup_shop.h"
#include "foundation/records/shop_pack_id.h"
#include "services/analytics/popup_analytics_service.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void PopupSkipIts::OnClick() {
    TrackPopupInteraction(PopupAction::kClicked);
    PopupAnalyticsService::LogShopRedirect("skip_level_popup");
    TopCanvas::Instance()->popupShop().ShowAt(ShopPackId::huge_skip_bundle);
}

}  // namespace frellow
