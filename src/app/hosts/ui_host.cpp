/*
 * Carries the popups' calls to popup analytics, the banner and the card table. It keeps nothing
 * between calls, so a block or pause reaches just the table that exists at that moment.
 */
#include "app/hosts/ui_host.h"

#include "economy/no_ads/no_ads_controller.h"
#include "engine/core/run_local.h"
#include "services/ads/app_lovin_manager.h"
#include "services/analytics/popup_analytics_service.h"
#include "solitaire/game/game_manager.h"
#include "ui/host.h"
#include "ui/popups/base_popup.h"

namespace frellow {
namespace {

/// Joins the popups to the analytics and to the table that they cover.
class GameUiHost final : public UiHost {
public:
    std::string DefaultPopupName(const BasePopup& popup) override {
        return PopupAnalyticsService::GetDefaultPopupName(&popup);
    }

    void TrackPopupDisplayed(const BasePopup& popup, std::string_view name, std::string_view type) override {
        PopupAnalyticsService::TrackDisplayed(popup, name, type);
    }

    void TrackPopupInteraction(const BasePopup& popup, std::string_view action, std::string_view name,
                               std::string_view type) override {
        PopupAnalyticsService::TrackInteraction(popup, action, name, type);
    }

    // Once ads are removed the height is 0 and the ad manager isn't asked, so layouts take back
    // the banner's space.
    float BannerHeight() const override { return NoAdsController::IsNoAds() ? 0 : AppLovinManager::GetBannerHeight(); }

    void SetTableBlocked(bool blocked) override {
        // Popups also open where there is no table. The request is then dropped, not stored for a
        // table that comes later.
        if (const auto table = Solitaire::GameManager::Instance()) table->SetBlocked(blocked);
    }

    void SetTablePaused(bool paused) override {
        if (const auto table = Solitaire::GameManager::Instance()) table->SetPaused(paused);
    }
};

}  // namespace

void ProvideUiHost() {
    Provide<UiHost, GameUiHost>();
}

}  // namespace frellow
