#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/date_time.h"
#include "foundation/core/singleton.h"
#include "platform/ads/ad_mediation.h"
#include "services/ads/ad_formats.h"
#include "services/ads/rewarded_actions.h"

namespace frellow {

/// Talks to ad mediation: it loads and shows the app-open ads, the two banners and the interstitials, which together
/// are the forced ads, and passes rewarded requests to the waterfall. The game asks through AdHelper.
class AppLovinManager final : public Singleton<AppLovinManager> {
public:
    static void Initialize(AdFormats formats);
    /// Turns the forced ads off for the rest of the run. Hide the banner first: afterwards it cannot be.
    static void DisableForceAds();
    static void EnableForceAds();
    static void ShowMediationDebugger();
    /// Tells attribution and the cloud's analytics what an ad has earned.
    static void LogAdRevenue(const AdInfo& ad);

    // Interstitials

    /// `onClose` runs once: at once when none may or can be shown.
    static void ShowInterstitialAd(std::function<void(bool shown)> onClose);
    static bool IsInterstitialReady();
    static void LoadInterstitial();

    // Rewarded ads

    /// Gives whether a unit was asked to show.
    static bool ShowRewardedAd(RewardedActions actions);
    static bool IsRewardedAdReady();
    static void LoadRewardedAd();

    // Banners

    static void ShowBannerAd();
    static void HideBannerAd();
    /// In screen pixels: divide by Canvas::PixelsPerUnit for a layout.
    static float GetBannerHeight();

    // App-open ads

    static void ShowAppOpenAd();
    static bool IsAppOpenAdReady();
    /// Forbidding holds at once, and allowing after two seconds.
    static void AllowAppOpenAd(bool allow);
    /// No app-open ad shows while any owner holds them back.
    static void AcquireAppOpenAdSuppression(const std::string& owner);
    static void ReleaseAppOpenAdSuppression(const std::string& owner);
    static void OnApplicationPauseCustom(bool paused);

    bool IsAppOpenAdEnabled = false;
    /// The cooldowns of last resort, in seconds.
    int InterstitialFrequency = 30;
    int InterstitialFirstAppearanceCooldown = 120;

    Signal<> OnBannerAdLoaded;
    Signal<> OnRewardedAdLoaded;
    Signal<> OnAppOpenAdClosed;

private:
    /// The units of one format, and which of them is in use. It names fields of the manager.
    struct Units {
        /// Empty when there are none.
        const std::string& Current() const { return currentId; }
        /// Makes the unit at the index the current one.
        void Select();
        void Advance();
        /// Warns when they are not.
        bool AreEnough(std::size_t needed) const;
        bool IsReady() const;
        void Load() const;
        void Show() const;

        AdFormat format;
        std::vector<std::string>& ids;
        std::size_t& index;
        std::string& currentId;
    };

    /// Where the shown ads of one format are counted: a preference and three user properties.
    struct Tally {
        std::string_view preference;
        std::string_view total;
        std::string_view lastPlacement;
        std::string_view lastNetwork;
    };

    static constexpr std::size_t kBannerUnits = 2;

    /// Adds one to `total` and tells the preferences and analytics.
    static void CountShown(const Tally& tally, int& total, const AdInfo& ad);
    /// Keeps the play-to-earn overlay and any app-open ad out of the ad's way.
    static void ShowFullScreen(const Units& units);
    /// `line` names the event that gives the overlay back.
    static void RestoreOverlay(std::string_view line);

    void Build() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void InitializeFormats(AdFormats formats);
    /// Has `load` called after each failed load, with a wait that doubles every time.
    void RetryFailedLoads(AdFormat format, int& retryAttempt, Action load);
    /// `eventName` is for the log, and must be a literal.
    void ReportRevenueOf(AdFormat format, std::string_view eventName);

    void InitializeInterstitials();
    /// Gives whether one may and can be shown now. When only the ad is lacking, it asks for one.
    bool PrepareInterstitial();
    void OnInterstitialDisplayed(const AdInfo& ad);
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    void EndInterstitial(bool shown);

    void InitializeRewardedAds();

    void InitializeBanners();
    void RequestBid(const std::string& slotId, const std::string& unitId);
    void LoadBanner();
    void TickBanner();
    void SwitchBanner();

    void InitializeAppOpenAds();
    bool MayShowAppOpenAd() const;
    void LoadAppOpenAd();
    void OnAppOpenAdHidden();
    void UpdateAppOpenAdId();

    // The account's settings, and the lists that are in use.
    std::string SDKKey;
    std::vector<std::string> AndroidAppOpenAdIds;
    std::vector<std::string> AndroidBannerIds;
    std::vector<std::string> AndroidInterstitialIds;
    std::vector<std::string> AndroidRewardedAdIds;
    /// Empty turns header bidding off.
    std::string AmazonAds_AndroidAppID;
    /// A slot for each banner unit.
    std::vector<std::string> AmazonAds_AndroidBannerID;
    std::string AmazonAds_AppID;
    std::vector<std::string> AmazonAds_BannerIds;

    std::vector<std::string> AppOpenAdIds;
    std::vector<std::string> BannerIds;
    std::vector<std::string> InterstitialIds;
    std::vector<std::string> RewardedAdIds;
    std::size_t currentAppOpenAdIndex = 0;
    std::size_t currentBannerIndex = 0;
    std::size_t currentInterstitialIndex = 0;
    std::size_t currentRewardedAdIndex = 0;
    std::string currentAppOpenAdId;
    std::string currentBannerId;
    std::string currentInterstitialId;
    std::string currentRewardedAdId;
    Units appOpen_{AdFormat::AppOpen, AppOpenAdIds, currentAppOpenAdIndex, currentAppOpenAdId};
    Units banners_{AdFormat::Banner, BannerIds, currentBannerIndex, currentBannerId};
    Units interstitials_{AdFormat::Interstitial, InterstitialIds, currentInterstitialIndex, currentInterstitialId};
    Units rewarded_{AdFormat::Rewarded, RewardedAdIds, currentRewardedAdIndex, currentRewardedAdId};

    bool disableForceAds = false;
    /// Failed loads in a row.
    int Interstitial_RetryAttempt = 0;
    int RewardedAd_RetryAttempt = 0;
    /// Read from the preferences when the manager starts.
    int totalInterstitialAds = 0;
    int totalRewardedAds = 0;
    int totalAppOpenAds = 0;

    bool hasInterstitialHandlers_ = false;
    std::function<void(bool shown)> OnInterstitialAdClosed;
    /// Until the banners swap; 0 while there are none.
    float _timeUntilNextRefresh = 0;

    /// Shown since the unit last changed.
    int AppOpenAdCount = 0;
    bool IsAppOpenAdAllowedToShow = true;
    bool isAppOpenAdJustShown = false;
    /// True until the first pause or resume that could lead to an ad, which is ignored.
    bool isGameOpen = true;
    std::set<std::string> AppOpenSuppressionOwners;
    Tween _appOpenEnableTween;
    DateTime lastPausedTime;
};

}  // namespace frellow
