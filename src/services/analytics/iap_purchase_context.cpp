/*
 * Builds the context of a purchase made in a popup, under the normalized given name or, without
 * one, the name of the popup's class; a null popup then gives "unknown_popup".
 */
#include "services/analytics/iap_purchase_context.h"

#include "services/analytics/popup_analytics_service.h"
#include "ui/popups/base_popup.h"

namespace frellow {

IAPPurchaseContext IAPPurchaseContext::FromPopup(BasePopup* popup, std::string_view popupName) {
    using namespace PopupAnalyticsService;
    return {SourcePopup, popupName.empty() ? GetDefaultPopupName(popup) : NormalizeName(popupName), popup};
}

}  // namespace frellow
