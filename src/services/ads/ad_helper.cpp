#include "services/ads/ad_helper.h"

#include <memory>
#include <string>
#include <utility>

#include "foundation/config/game_config_controller.h"
#include "foundation/core/game_constant.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/save/save_controller.h"
#include "services/ads/app_lovin_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/tracking_manager.h"
#include "services/host.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/top_canvas.h"

namespace frellow::AdHelper {
namespace {

namespace Key = GameConstant::TrackingKey;

/// Sees to it that a request ends once, in one of the caller's two actions, whatever is reported after that.
class RewardRequest {
public:
    RewardRequest(Action onReward, Action onFailure)
        : onReward_(std::move(onReward)), onFailure_(std::move(onFailure)) {}

    void Reward() { End(onReward_); }
    void Fail() { End(onFailure_); }

private:
    void End(Action& outcome) {
        if (std::exchange(hasEnded_, true)) return;
        const Action action = std::exchange(outcome, {});
        onReward_ = {};
        onFailure_ = {};
        if (action) action();
    }

    bool hasEnded_ = false;
    Action onReward_;
    Action onFailure_;
};

struct State {
    Signal<> interstitialShown;
    std::weak_ptr<RewardRequest> lastRequest;
};

std::string LevelNumber() {
    return std::to_string(PlayerSave().levelSaveData.highestLevel);
}

void LogRewardedEvent(std::string_view name, std::string_view placement) {
    AnalyticsManager::LogEvent(name, {{Key::level_number, LevelNumber()}, {Key::rv_placement, std::string(placement)}});
}

bool AllowsForcedAds() {
    return GameConfigController::Instance()->allow_bannerinter != 0 && !GameConfigController::isTestAPK() &&
           !Use<ServicesHost>().AreAdsRemoved();
}

void PayWithTicket(RewardRequest& request, std::string_view placement) {
    SaveController& saves = *SaveController::Instance();
    if (saves.GetItem(ItemType::AdsTicket) < 1) {
        request.Fail();
        Use<ServicesHost>().ShowTicketShortage();
    } else {
        saves.MinusItem(ItemType::AdsTicket, 1);
        request.Reward();
        AnalyticsManager::LogEvent(Key::skipi_used, Key::level_number, LevelNumber());
        if (saves.GetItem(ItemType::AdsTicket) == 0) {
            AnalyticsManager::LogEvent(Key::skipi_currency_zero, Key::level_number, LevelNumber());
        }
    }
    AnalyticsManager::LogEvent(Key::skip_tapped_from_popup, "placement", placement);
}

void PayWithAd(const std::shared_ptr<RewardRequest>& request, std::string_view placement) {
    // The waterfall serves one request at a time, so one whose ad is still to end would never hear from it again.
    if (const auto replaced = std::exchange(RunLocal<State>().lastRequest, request).lock()) replaced->Fail();

    const auto reward = [request] {
        request->Reward();
        TrackingManager::LogAdjustEvent(Key::rv_shown);
        HidePopupLoading();
    };
    const auto fail = [request] {
        HidePopupLoading();
        request->Fail();
    };
    // The mediation says at the close whether the ad ran long enough to pay. A reward that it then never reports
    // must not hold the caller's screen for good.
    const auto close = [request](bool isRewardDue) {
        HidePopupLoading();
        if (!isRewardDue) return request->Fail();
        // The waterfall keeps the reward that this ad has earned for it, whatever is asked for next.
        std::weak_ptr<RewardRequest>& last = RunLocal<State>().lastRequest;
        if (last.lock() == request) last.reset();
        AppLovinManager::Instance()->AfterRealTime(kRewardDueSeconds, [request] { request->Fail(); });
    };
    TopCanvas::Instance()->popupLoading().Show();
    AppLovinManager::ShowRewardedAd(
        {.onSucceeded = reward, .onNotReady = fail, .onShowFailed = fail, .onHidden = close});
    // Whether or not a unit of the waterfall is ready.
    LogRewardedEvent(Key::rv_shown, placement);
}

}  // namespace

void ShowReward(Action callback, std::string_view placement, bool useTicket, Action onShowFailed) {
    // The caller's actions may destroy what the view points into.
    const std::string name(placement);
    const auto request = std::make_shared<RewardRequest>(std::move(callback), std::move(onShowFailed));
    if (GameConfigController::isTestAPK() || Use<ServicesHost>().SkipsRewardedAds()) return request->Reward();

    LogRewardedEvent(Key::rv_clicked, name);
    if (useTicket) return PayWithTicket(*request, name);
    if (RVAvailable()) return PayWithAd(request, name);
    TopCanvas::Instance()->ShowToast(LocalizationHelper::Get("ad_not_ready"));
    request->Fail();
}

void ShowInterstitial(Action callback) {
    const auto onClose = [callback = std::move(callback)](bool shown) {
        if (shown) {
            OnInterstitialAdShow().Emit();
            AnalyticsManager::LogEvent(Key::int_shown);
            TrackingManager::LogAdjustEvent(Key::int_shown);
        }
        if (callback) callback();
    };
    if (AllowsForcedAds()) {
        AppLovinManager::ShowInterstitialAd(onClose);
    } else {
        onClose(false);
    }
}

void ShowBanner() {
    if (AllowsForcedAds() && !Use<ServicesHost>().IsBannerHeldBack()) AppLovinManager::ShowBannerAd();
}

bool CanShowAdsTicket() {
    return PlayerSave().levelSaveData.highestLevel >= GameConfigController::Instance()->ads_ticket_level_start;
}

bool RVAvailable() {
    return AppLovinManager::IsRewardedAdReady();
}

bool IsInterstitialReady() {
    return AppLovinManager::IsInterstitialReady();
}

void HidePopupLoading() {
    TopCanvas::Instance()->popupLoading().Hide();
}

Signal<>& OnInterstitialAdShow() {
    return RunLocal<State>().interstitialShown;
}

Signal<>& OnAppOpenAdClosed() {
    return AppLovinManager::Instance()->OnAppOpenAdClosed;
}

}  // namespace frellow::AdHelper
