/*
 * Decides whether forced ads are off, from three independent sources: a lasting flag in the
 * preferences, an expiry time in the save, and an unexpired VIP card whose pack includes
 * NoAds_Duration. ActiveNoAds writes one of the first two, then StopForcedAds tells the listeners
 * and the ad manager. WatchExpiry polls for the end of a timed removal and brings the banner back.
 * Separately, interstitials are counted until the offer for a day is due.
 */
#include "economy/no_ads/no_ads_controller.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/catalogue/resource_controller.h"
#include "economy/catalogue/shop_data.h"
#include "economy/host.h"
#include "economy/no_ads/popup_no_ads_24_hours.h"
#include "economy/shop/iap_controller.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/game_constant.h"
#include "foundation/records/item_type.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/vip_card_data.h"
#include "services/ads/ad_helper.h"
#include "services/ads/app_lovin_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

namespace Keys = GameConstant::TrackingKey;

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
constexpr std::int64_t kWeekSeconds = 7 * kDaySeconds;
constexpr float kWatchSeconds = 5;

std::int64_t Now() {
    return DateTimeHelper::Instance()->GetTimeNowAsTimeStamp();
}

/// An expiry that has passed unnoticed takes nothing off the new time.
void Extend(std::int64_t seconds) {
    std::int64_t& expiry = PlayerSave().noAdData.noAdExpiredTime;
    // With an expiry of 1000 and a present time of 400, a day gives 1000 + 86400 = 87400. With an
    // expiry of 300 it counts from the present: 400 + 86400 = 86800.
    expiry = std::max(expiry, Now()) + seconds;
}

}  // namespace

bool NoAdsController::IsNoAds() {
    // The comparison is strict, so a timed removal no longer counts in the very second of its
    // expiry.
    return IsNoAdsForever() || Now() < PlayerSave().noAdData.noAdExpiredTime || IsNoAdsFromVipPass();
}

bool NoAdsController::IsNoAdsForever() {
    return PPrefWrapper::GetInt(kSaveNoAdsKey) == 1;
}

bool NoAdsController::IsNoAdsFromVipPass() {
    return std::ranges::any_of(PlayerSave().vipCardData.PurchasedCards, [](const VipCardDataElement& card) {
        // An expired card and a card whose pack is not in the catalogue both become null here and
        // count as no removal.
        const ShopItemData* pack =
            card.IsExpired() ? nullptr : ResourceController::Instance()->GetShopItemData(card.cardId);
        return pack && std::ranges::count(pack->rewards, ItemType::NoAds_Duration, &RewardItemData::itemType) > 0;
    });
}

void NoAdsController::ActiveNoAdsForever() {
    // The flag is written before the signal goes out, because the listeners ask IsNoAds when they
    // receive it.
    PPrefWrapper::SetInt(kSaveNoAdsKey, 1);
    StopForcedAds();
}

void NoAdsController::ActiveNoAds(std::string_view productId, bool trackEvent) {
    std::string_view eventName;
    if (productId == IAPController::noads_id) {
        ActiveNoAdsForever();
        eventName = Keys::buy_no_ads;
    } else if (productId == IAPController::noads_7days) {
        Extend(kWeekSeconds);
        eventName = Keys::buy_no_ads_7days;
    } else if (productId == IAPController::noads_24hour) {
        Extend(kDaySeconds);
        eventName = Keys::buy_no_ads_24hours;
    }

    // The name is still empty for a product that matched no branch, and then nothing is logged.
    if (trackEvent && !eventName.empty()) {
        AnalyticsManager::LogEvent(eventName, "level", std::to_string(Use<EconomyHost>().CurrentLevel()));
    }
    StopForcedAds();
}

void NoAdsController::StopForcedAds() {
    onActiveNoAds.Emit();
    AppLovinManager::HideBannerAd();
    AppLovinManager::DisableForceAds();
}

void NoAdsController::HideOnceRemoved(BasePopup& popup) {
    onActiveNoAds.Connect(popup, [&popup] {
        // A popup that is not shown is left alone, as Hide may also run its close callback.
        if (IsNoAds() && popup.IsShown()) popup.Hide();
    });
}

void NoAdsController::OnFirstFrame() {
    // The flag outlasts the run, so a removal bought earlier is applied to the ad manager again at
    // the start.
    if (IsNoAdsForever()) AppLovinManager::DisableForceAds();
    AdHelper::OnInterstitialAdShow().Connect(*this, &NoAdsController::OnInterstitialShow);
    Start(WatchExpiry());
}

Routine NoAdsController::WatchExpiry() {
    while (true) {
        // Zero stands for no timed removal. Resetting the expiry to it makes each lapse be handled
        // once, not again every five seconds.
        if (std::int64_t& expiry = PlayerSave().noAdData.noAdExpiredTime; expiry != 0 && expiry < Now()) {
            expiry = 0;
            // The flag or a VIP card may still remove ads after the timed removal has lapsed; then
            // the banner stays away and no signal is sent.
            if (!IsNoAds()) {
                AdHelper::ShowBanner();
                onDeActiveNoAds.Emit();
            }
        }
        co_await Seconds(kWatchSeconds);
    }
}

void NoAdsController::OnInterstitialShow() {
    const std::vector<int>& needed = GameConfigController::Instance()->interstitialNeedAutoPopupNoAds24Hours;
    if (IsNoAds() || needed.empty()) return;
    // With thresholds {3, 5} the first offer comes at the third interstitial, the second after
    // five more, and each later one after another five, as the index stops at the last entry. The
    // check for an empty list above keeps size() - 1 from wrapping around.
    if (++totalIntersitialWatched < needed[std::min<std::size_t>(autoPopupNoAd24hTimeCount, needed.size() - 1)]) return;

    TopCanvas::Instance()->popupNoAds24Hours().Show(Action());
    ++autoPopupNoAd24hTimeCount;
    totalIntersitialWatched = 0;
}

}  // namespace frellow
