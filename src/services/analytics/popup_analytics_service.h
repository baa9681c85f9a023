#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/analytics/iap_purchase_context.h"

/// Reports what the player sees and does in popups, and how the player reaches the shop. No failure in here reaches
/// the caller. An empty name stands for that of the popup's class, and an empty type is guessed from the name.
namespace frellow::PopupAnalyticsService {

void TrackDisplayed(const BasePopup& popup, std::string_view popupName, std::string_view popupType);
void TrackInteraction(const BasePopup& popup, std::string_view action, std::string_view popupName,
                      std::string_view popupType);
/// These are for popups that are no BasePopup.
void TrackDisplayed(std::string_view popupName, std::string_view popupType);
void TrackInteraction(std::string_view popupName, std::string_view popupType, std::string_view action);
/// Only for a purchase that was made in a popup.
void TrackPurchaseInteraction(const std::optional<IAPPurchaseContext>& context, std::string_view productId);

void LogShopButtonTap();
void LogShopRedirect(std::string_view tapPlacement);
void LogShopRedirectByScreen(std::string_view homePlacement, std::string_view levelPlacement);
/// The popup may be null.
void LogShopRedirectFromPopup(const BasePopup* popup, std::string_view fallbackPlacement);

/// "PopupMainMenu" gives "popup_main_menu", and a text without letters or digits "unknown".
std::string NormalizeName(std::string_view text);
std::string GetDefaultPopupName(const BasePopup* popup);

/// Writes every event to the log, with those that were skipped or failed.
void EnableDebugLog(bool enabled);

}  // namespace frellow::PopupAnalyticsService
