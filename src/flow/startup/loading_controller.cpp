/*
 * Takes the game from the splash to the main menu. The splash routine runs beside the preloading
 * of atlases, then hands over to the loading routine, which runs the setup steps, fetches the
 * remote config, offers an app open ad and calls Finish. loadingTime is the budget they share:
 * EndStep adds to it, and the waits for the config and the ad give up once it is used. Native ads
 * arrive on their own through a callback, so clickedPlayButton and immersiveShowed tell both sides
 * how far the other has come.
 */
#include "flow/startup/loading_controller.h"

#include <array>

#include "economy/messages/fiam_popup_handler.h"
#include "economy/no_ads/no_ads_controller.h"
#include "economy/rewards/cron_jobs_controller.h"
#include "engine/application.h"
#include "engine/async/waits.h"
#include "engine/files/prefs.h"
#include "engine/graphics/sprite.h"
#include "engine/rendering/renderer.h"
#include "flow/home/popup_main_menu.h"
#include "flow/levels/level_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/game_constant.h"
#include "foundation/core/game_version_info.h"
#include "foundation/save/save_controller.h"
#include "offers/game/external_offers_manager.h"
#include "services/ads/app_lovin_manager.h"
#include "services/ads/interstitial_cooldown_controller.h"
#include "services/attribution/tracking_manager.h"
#include "services/corvane_services.h"
#include "services/messaging/fiam_manager.h"
#include "services/messaging/fiam_popup.h"
#include "services/native_ads/immersive_ad_controller.h"
#include "services/notices/game_version_update_controller.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "ui/kit/texts.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr int kFrameRate = 60;
constexpr float kSplashSeconds = 2.5f;
constexpr float kSplashFadeSeconds = 1;
constexpr float kAppOpenAdSeconds = 1;
/// The last wait: for the native ad to be seen, or after a slow start for it to arrive.
constexpr float kNativeAdSeenSeconds = 0.5f;
constexpr float kNativeAdLateSeconds = 2;

/// A sprite from each atlas that the map, the table and the popups over them draw from.
constexpr std::array kPreloadedSprites{"icons/gold",        "map/road",        "backgrounds/meadow",
                                       "table/slot_ace",    "cards/A_spades",  "cards_large/A_spades",
                                       "packs/gold_bundle", "aces/candy_clubs"};

/// One page a frame, while the splash stands still.
Routine PreloadAtlases() {
    for (const char* name : kPreloadedSprites) {
        co_await NextFrame();
        const Sprite sprite = Solitaire::CardSpriteManager::PictureNamed(name);
        // Without a current renderer or a picture of that name the entry is skipped, and the atlas
        // is not loaded ahead.
        if (Renderer* renderer = Renderer::Current(); renderer && sprite) renderer->Preload(*sprite.texture);
    }
}

void LoadLevels() {
    LevelController::Instance()->CountTotalLevel(false);
    GameConfigController::Instance()->InitLevelIndex();
}

void StartServices() {
    const bool hasAds = !NoAdsController::IsNoAds();
    // The ad switches are set before Initialize, so that the services start with them in place.
    CorvaneServices::SetAdConfig(hasAds, hasAds, hasAds, false);
    if (!hasAds) AppLovinManager::DisableForceAds();
    CorvaneServices::Initialize();
}

// Called both by the fetch signal and directly by FetchRemoteConfig. It only copies settings over,
// so a second run with the same config leaves the same values.
void ApplyAdsRemoteConfig() {
    if (NoAdsController::IsNoAds()) return;
    const GameConfig& config = *GameConfigController::Instance();
    AppLovinManager& ads = *AppLovinManager::Instance();
    ads.IsAppOpenAdEnabled = config.enableAppOpenAd;
    ads.InterstitialFrequency = config.interstitialFrequency;
    ads.InterstitialFirstAppearanceCooldown = config.inter_first_appearance_cooldown_time;
    InterstitialCooldownController::OnRemoteConfigApplied();
}

bool WantsAppOpenAd() {
    // On the very first open the config must allow the ad separately; on later ones the enabled
    // switch is enough.
    return AppLovinManager::Instance()->IsAppOpenAdEnabled &&
           (!CorvaneServices::IsFirstOpen() || GameConfigController::Instance()->showAppOpenAdOnFirstOpen);
}

/// The manager owns the callbacks, as they must outlast the loading screen.
void FollowCampaigns() {
    using Messaging::FIAMManager;
    const auto announce = [](const Messaging::ImageOnlyPopupData&) {
        EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnUpdateFiamData);
    };
    FIAMManager& messages = *FIAMManager::Instance();
    messages.RegisterOnAddNewCampaign(messages, [announce](const Messaging::ImageOnlyPopupData& campaign) {
        // The level is stored before the announcement, so that a listener who reads it finds the
        // new value.
        Prefs::SetInt(FIAMManager::kLastShownLevelKey, FBUtils::GetClassicLevel());
        announce(campaign);
    });
    messages.RegisterOnDeleteCampaign(messages, announce);
}

}  // namespace

void LoadingController::OnFirstFrame() {
    Application::SetTargetFrameRate(kFrameRate);
    Start(StartSplashScreen());
    Start(PreloadAtlases());
}

Routine LoadingController::StartSplashScreen() {
    co_await RealSeconds(kSplashSeconds);
    co_await Fade(*SplashScreen, 0, kSplashFadeSeconds);
    SplashScreen->GetNode().SetActive(false);
    co_await StartLoadingScreen();
}

Routine LoadingController::StartLoadingScreen() {
    LoadingScreen->SetActive(true);
    // With ads removed there is no ad to wait for, so it counts as shown and the longer wait at
    // the end is never chosen.
    immersiveShowed = NoAdsController::IsNoAds();

    // The order counts: native ads are requested first, which gives them the rest of the loading
    // time to arrive.
    const std::vector<Action> steps{[this] { PrepareNativeAds(); },
                                    Solitaire::CardSpriteManager::LoadCard,
                                    LoadLevels,
                                    StartServices,
                                    [this] {
                                        UpdateVersionInfo();
                                        Messaging::FIAMPopup::RegisterHandler(std::make_shared<FIAMPopupHandler>());
                                    },
                                    [] { SoundController::Instance()->Initialize(); },
                                    TrackingManager::TrackFirstOpen};
    for (const Action& step : steps) {
        Guarded(step);
        // A frame between the steps lets the bar move on.
        co_await EndStep();
    }
    co_await FetchRemoteConfig();
    co_await ShowAppOpenAd();

    // An ad that has arrived gets half a second. One that has not gets two more seconds, but only
    // if loading ran over its budget; otherwise the game goes straight on.
    if (immersiveShowed) {
        co_await Seconds(kNativeAdSeenSeconds);
    } else if (loadingTime > MaxLoadingTime) {
        co_await Seconds(kNativeAdLateSeconds);
    }
    Finish();
}

Routine LoadingController::EndStep() {
    // Only frames that end here are counted. The pause after an app open ad, for one, does not use
    // up the budget.
    loadingTime += Time::Delta();
    LoadingBar->SetValue(loadingTime / MaxLoadingTime);
    co_await NextFrame();
}

void LoadingController::PrepareNativeAds() {
    // This asks for IsNoAdsForever, unlike the other checks here, so a player for whom only
    // IsNoAds holds still has native ads loaded.
    if (NoAdsController::IsNoAdsForever()) return;
    ImmersiveAdController::Instance()->Init([onLoaded = Owned(*this, [this] { OnNativeAdLoaded(); })] {
        ImmersiveAdController& nativeAds = *ImmersiveAdController::Instance();
        // Only the loading screen's ad reports back; the two for the end of a level are just
        // fetched ahead.
        nativeAds.LoadAd(nativeAds.appLoaderId, onLoaded, false);
        nativeAds.LoadAd(nativeAds.levelEndScreenId, {}, true);
        nativeAds.LoadAd(nativeAds.levelFailScreenId, {}, true);
    });
}

void LoadingController::OnNativeAdLoaded() {
    ImmersiveAdController& nativeAds = *ImmersiveAdController::Instance();
    // The ad may arrive after the menu has opened, and must not be shown then.
    if (!clickedPlayButton) nativeAds.ShowAd(nativeAds.appLoaderId, *appLoaderImmersiveAdPlaceHolder);
    immersiveShowed = true;
}

void LoadingController::UpdateVersionInfo() {
    Kit::SetText(*VersionInfo, Phrase("version_0", Corvane::Common::GameVersionInfo::BUILD_VERSION()));
}

Routine LoadingController::FetchRemoteConfig() {
    const Ref<GameConfigController> config = GameConfigController::Instance();
    if (NoAdsController::IsNoAds()) AppLovinManager::Instance()->IsAppOpenAdEnabled = false;
    // Dropping the old connection first keeps it to one, and connecting before Initialize means
    // that an early success is not missed.
    config->onRemoteConfigFetchSucceeded.Disconnect(*this);
    config->onRemoteConfigFetchSucceeded.Connect(*this, ApplyAdsRemoteConfig);
    config->Initialize();
    while (loadingTime < MaxLoadingTime && !config->fetchCompleted) co_await EndStep();
    UpdateVersionInfo();
    co_await EndStep();

    // Covers a config that was already fetched before the signal was connected. If the time ran
    // out instead, the ad settings stay as they are until the signal comes.
    if (config->fetchCompleted) ApplyAdsRemoteConfig();
    co_await EndStep();
}

// With ads removed, the steps are over before this one.
Routine LoadingController::ShowAppOpenAd() {
    if (NoAdsController::IsNoAds()) {
        AppLovinManager::Instance()->IsAppOpenAdEnabled = false;
        co_return;
    }
    bool loadingDone = false;
    while (!loadingDone) {
        // Asked again each frame, so a config that arrives late can still end the wait. An ad that
        // is wanted but not ready is awaited only within the budget; if that is already spent, a
        // single pass ends the loop.
        if (!WantsAppOpenAd()) {
            loadingDone = true;
        } else if (AppLovinManager::IsAppOpenAdReady()) {
            AppLovinManager::ShowAppOpenAd();
            co_await Seconds(kAppOpenAdSeconds);
            loadingDone = true;
        } else {
            loadingDone = loadingTime > MaxLoadingTime;
        }
        co_await EndStep();
    }
}

void LoadingController::Finish() {
    ExternalOffersManager::EnsureCreated();
    SaveController& saves = *SaveController::Instance();
    saves.CheckAddFreeBooster();
    // Cleared before Save, so that the saved data carries the change.
    PlayerSave().isFirstTime = false;
    saves.Save();
    CronJobsController::Instance()->Initialize();
    // Set after CronJobsController has started, which therefore still finds the date of the
    // previous login.
    saves.SetLastLoginDateAsNow();
    GameVersionUpdateController::Instance()->Initialize();
    FollowCampaigns();
    LoadingBar->GetNode().SetActive(false);
    OnClickPlayButton();
}

// Finish calls this itself, so the menu opens without a tap. The menu is shown before the loading
// screen goes, which leaves no empty frame between them.
void LoadingController::OnClickPlayButton() {
    TopCanvas::Instance()->popupPopupMainMenu().ShowPreEnter();
    GetNode().SetActive(false);
    LoadingScreen->SetActive(false);
    clickedPlayButton = true;
    ImmersiveAdController& nativeAds = *ImmersiveAdController::Instance();
    nativeAds.DestroyAd(nativeAds.appLoaderId);
    // An ad that is still on its way cannot be removed yet, so it is marked to be destroyed on
    // arrival.
    if (ImmersiveAdData* ad = nativeAds.GetAdData(nativeAds.appLoaderId)) ad->destroyAfterLoad = true;
}

}  // namespace frellow
