/*
 * Answers the ads and analytics from the game above them: ad removal, popups, the offline reward,
 * the overlay, the card table and the cheat switch. It holds no state and asks the owner of each
 * fact at every call, so a purchase or a change of table shows in the next answer.
 */
#include "app/hosts/services_host.h"

#include "debug/cheats/popup_cheat.h"
#include "economy/no_ads/no_ads_controller.h"
#include "economy/payment/popup_skip_its.h"
#include "engine/core/run_local.h"
#include "flow/startup/offline_reward_controller.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "services/host.h"
#include "solitaire/game/game_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

/// Tells the ads and analytics what the player owns and where they are in the game.
class GameServicesHost final : public ServicesHost {
public:
    bool AreAdsRemoved() const override { return NoAdsController::IsNoAds(); }

    void ShowTicketShortage() override { TopCanvas::Instance()->popupSkipticket().Show(); }

    void PauseOfflineReward(bool paused) override {
        OfflineRewardController::Instance()->OnApplicationPauseCustom(paused);
    }

    void LaunchOverlay() override { MistplayController::LaunchHex(); }

    void SuppressOverlayForAd() override { MistplayController::SuppressHexForAd(); }

    void RestoreOverlayAfterAd() override { MistplayController::RestoreHexAfterAd(); }

    bool IsBannerHeldBack() const override { return MistplayController::IsBannerSuppressed(); }

    // No table gives an empty answer, which keeps "not at a table" apart from every real mode. The
    // table is looked up anew each time, so nothing here outlives it.
    std::optional<EndGameMode> TableMode() const override {
        const auto table = Solitaire::GameManager::Instance();
        return table ? std::optional(table->Mode()) : std::nullopt;
    }

    bool SkipsRewardedAds() const override { return PopupCheat::IsSkipRv(); }
};

}  // namespace

void ProvideServicesHost() {
    Provide<ServicesHost, GameServicesHost>();
}

}  // namespace frellow
