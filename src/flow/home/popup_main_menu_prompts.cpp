/*
 * Decides which popups the home screen raises and keeps the marks that space them out.
 * CheckPopupNoAds24Hours starts a chain: OnCompleteShowPopupNoAds24h follows at once or when the
 * no-ads popup calls back, and goes on to the offline reward, the partner offers, Mistplay and
 * Halloween. ShowOfferPack, IncreaseOfferCounter and CheckAndShowFiamPopup stand outside that
 * chain, each with its own gate. Spacing is counted mostly in classic levels, against marks held
 * in the player's save or in Prefs.
 */
#include "economy/no_ads/no_ads_controller.h"
#include "economy/no_ads/popup_no_ads_24_hours.h"
#include "economy/packs/popup_halloween_bundle.h"
#include "economy/packs/popup_offer_pack.h"
#include "economy/rewards/popup_offline_reward.h"
#include "engine/files/prefs.h"
#include "flow/home/offer_pick.h"
#include "flow/home/popup_main_menu.h"
#include "flow/map/map_loader.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/fb_utils.h"
#include "foundation/save/save_controller.h"
#include "offers/game/external_offers_manager.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "offers/game/overlay/popup_mistplay_info.h"
#include "offers/game/rail/external_offers_widget_rail_view.h"
#include "services/messaging/fiam_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr int kFirstOfferLevel = 2;
constexpr int kLevelsBetweenSeasonalOffers = 2;

const GameConfig& Config() {
    return *GameConfigController::Instance();
}

void ShowNextOffer() {
    if (const std::optional<ShopPackId> pack = PickOffer()) TopCanvas::Instance()->popupOfferPack().Show(*pack);
}

// With an interval of 3 and the last offer at level 5, level 7 fails (2 % 3 is 2) and level 8
// passes. The first offer level passes whatever the interval, unless it is itself the last mark.
// An interval of 0 turns off the repeats and must be tested before the remainder is taken.
bool IsOfferLevel(int level) {
    // Widened before the subtraction, so that an extreme saved mark cannot overflow an int.
    const std::int64_t levelsSince = std::int64_t{level} - PlayerSave().lastLevelShowOffer;
    if (level < kFirstOfferLevel || levelsSince == 0) return false;
    const int interval = Config().IAP_offer_interval;
    return level == kFirstOfferLevel || (interval != 0 && levelsSince % interval == 0);
}

bool IsNoAdsOfferDue() {
    const std::int64_t day0 = PlayerSave().day0;
    if (day0 == SaveData::kNotRecorded || NoAdsController::IsNoAds()) return false;
    // Now is cut to its date, so the answer changes at midnight and not in the course of a day.
    return (DateTime::Now().Date() - FBUtils::TimeStampToDate(day0)).TotalDays() >= Config().firstShowNoAd24hDay;
}

}  // namespace

void PopupMainMenu::ShowOfferPack() {
    const int highest = FBUtils::GetClassicLevel();
    // The exchange clears firstOpen on each call. The call that finds it set shows nothing and
    // leaves the saved mark alone.
    if (std::exchange(firstOpen, false) || !IsOfferLevel(highest)) return;
    ShowNextOffer();
    // The mark moves even if PickOffer found no pack, so the same level does not ask again.
    PlayerSave().lastLevelShowOffer = highest;
    SaveController::Instance()->Save();
}

void PopupMainMenu::IncreaseOfferCounter() {
    if (FBUtils::GetClassicLevel() < kFirstOfferLevel) return;
    SaveController& saves = *SaveController::Instance();
    ++saves.countTurnCheckOffer;
    // With a limit of 3, the third counted call shows an offer and starts again from 0. The count
    // also grows while the config switch is off, so an offer may be due as soon as it is turned
    // on.
    if (Config().countRestartToShowOffer == 1 && saves.countTurnCheckOffer >= Config().IAP_offer_interval_v2) {
        ShowNextOffer();
        saves.countTurnCheckOffer = 0;
    }
    saves.Save();
}

void PopupMainMenu::CheckPopupNoAds24Hours() {
    // When no popup is due the rest of the chain must still run, so it is called directly here.
    if (checkedPopupNoAds || !IsNoAdsOfferDue()) return OnCompleteShowPopupNoAds24h();
    TopCanvas::Instance()->popupNoAds24Hours().Show(Owned(*this, [this] { OnCompleteShowPopupNoAds24h(); }));
    checkedPopupNoAds = true;
}

void PopupMainMenu::OnCompleteShowPopupNoAds24h() {
    TopCanvas::Instance()->popupOfflineReward().CheckAndShow();
    ExternalOffersManager::EnterMainMenu(afterEnterPanel);
    // Looked up after EnterMainMenu has received the panel. There may be no rail, and then no
    // cover is added.
    if (auto* rail = afterEnterPanel->GetInChildren<ExternalOffersWidgetRailView>())
        mapLoader->AddCover(rail->GetNode());
    AutoShowPopupMistplay();
    AutoShowPopupHalloween();
}

void PopupMainMenu::AutoShowPopupMistplay() {
    const int highest = FBUtils::GetClassicLevel();
    // A reference into the save, so the assignment below changes the saved mark itself.
    int& lastLevel = PlayerSave().mistplaySaveData.lastLevelAutoShow;
    if (!MistplayController::IsFeatureEnable() || highest < Config().mistplay_auto_popup_level_start) return;
    if (mistplayAutoShowedTime >= Config().mistplay_popup_count_in_one_session) return;
    // A mark of 0 means not shown yet, which skips the spacing. With an interval of 5 and a mark
    // of 10, level 14 returns and level 15 shows the popup.
    if (lastLevel != 0 && highest - lastLevel < Config().mistplay_auto_popup_level_interval) return;

    TopCanvas::Instance()->popupMistplayInfo().Show();
    lastLevel = highest;
    ++mistplayAutoShowedTime;
}

void PopupMainMenu::AutoShowPopupHalloween() {
    const HalloweenBundleData& bundle = PlayerSave().halloweenBundleData;
    if (Config().enableHalloweenBundle == 0 || bundle.isBought) return;
    const bool isDueAgain = (DateTime::Now() - bundle.lastPopupTime).TotalDays() >= 1 ||
                            FBUtils::GetClassicLevel() - bundle.lastAutoPopupLevel >= kLevelsBetweenSeasonalOffers;
    // While autoHalloweenPopup is still false the popup shows whatever the marks say. After that
    // it takes a full day or two levels since the saved marks.
    if (!std::exchange(autoHalloweenPopup, true) || isDueAgain) TopCanvas::Instance()->popupHalloween().Show();
}

void PopupMainMenu::CheckAndShowFiamPopup() {
    using Messaging::FIAMManager;
    const std::vector<Messaging::ImageOnlyPopupData> campaigns = FIAMManager::Instance()->LoadCampaigns();
    if (campaigns.empty()) return;
    const Messaging::ImageOnlyPopupData& campaign = campaigns.front();
    const std::optional<int> levels =
        Strings::ParseInt(campaign.Metadata.GetKeyCustomParams(FIAMManager::kRepresentAfterXLevels));
    const int highest = FBUtils::GetClassicLevel();
    // A parameter that is not a number stops the popup. With 3 levels asked for and the last
    // showing at level 10, it is queued from level 13 on.
    if (!levels || highest - Prefs::GetInt(FIAMManager::kLastShownLevelKey) < *levels) return;
    FIAMManager::Instance()->EnqueuePopup(campaign);
    Prefs::SetInt(FIAMManager::kLastShownLevelKey, highest);
}

}  // namespace frellow
