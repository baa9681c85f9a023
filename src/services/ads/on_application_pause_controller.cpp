#include "services/ads/on_application_pause_controller.h"

#include "services/ads/app_lovin_manager.h"
#include "services/ads/interstitial_cooldown_controller.h"
#include "services/host.h"

namespace frellow {
namespace {

/// Lets whatever the player has come back from report first.
constexpr float kResumeDelaySeconds = 1.02f;

}  // namespace

void OnApplicationPauseController::OnPause(bool paused) {
    InterstitialCooldownController::SetBackground(paused);
    Use<ServicesHost>().PauseOfflineReward(false);
    if (paused) {
        AppLovinManager::OnApplicationPauseCustom(true);
    } else {
        AfterRealTime(kResumeDelaySeconds, [] { AppLovinManager::OnApplicationPauseCustom(false); });
    }
}

}  // namespace frellow
