#include "app/hosts/services_host.h"

#include "economy/no_ads/no_ads_controller.h"
#include "economy/payment/popup_skip_its.h"
#include "engine/core/run_local.h"
#include "services/host.h"
#include "solitaire/game/game_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

class GameServicesHost final : public ServicesHost {
public:
    bool AreAdsRemoved() const override { return NoAdsController::IsNoAds(); }

    void ShowTicketShortage() override { TopCanvas::Instance()->popupSkipticket().Show(); }

    void PauseOfflineReward(bool) override {
        // TODO(wire): OfflineRewardController's pause hook
    }

    void LaunchOverlay() override {
        // TODO(wire): MistplayController::LaunchHex
    }

    void SuppressOverlayForAd() override {
        // TODO(wire): MistplayController::SuppressHexForAd
    }

    void RestoreOverlayAfterAd() override {
        // TODO(wire): MistplayController::RestoreHexAfterAd
    }

    bool IsBannerHeldBack() const override {
        return false;  // TODO(wire): MistplayController::bannerSuppressedForMistplay
    }

    std::optional<EndGameMode> TableMode() const override {
        const Ref<Solitaire::GameManager> table = Solitaire::GameManager::Instance();
        return table ? std::optional(table->Mode()) : std::nullopt;
    }

    bool SkipsRewardedAds() const override {
        return false;  // TODO(wire): PopupCheat::IsSkipRv
    }
};

}  // namespace

void ProvideServicesHost() {
    Provide<ServicesHost, GameServicesHost>();
}

}  // namespace frellow
