/*
 * Recalculates the lives at most once a second; lastRunTime_ stands still until the configuration
 * has come, so the first run need not wait another second.
 */
#include "flow/lives/stamina_controller.h"

#include "engine/core/time.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/save/save_controller.h"

namespace frellow {

void StaminaController::OnFrame() {
    constexpr double kStepSeconds = 1;
    const GameConfigController& config = *GameConfigController::Instance();
    if (Time::RealNow() - lastRunTime_ <= kStepSeconds || !config.fetchCompleted) return;
    lastRunTime_ = Time::RealNow();
    PlayerSave().classicModeStaminaInfo.ReCaculateStamina(config.staminaClassicModeConfig);
}

}  // namespace frellow
