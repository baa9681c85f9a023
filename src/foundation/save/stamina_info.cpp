/*
 * Spends lives and gives them back by a due time kept in the record, at most one life for each
 * ReCaculateStamina call, so several overdue lives need several calls.
 */
#include "foundation/save/stamina_info.h"

#include "foundation/core/date_time_helper.h"
#include "foundation/core/saturating.h"

namespace frellow {

StaminaInfo::StaminaInfo(const StaminaConfigData& config) : stamina(config.maxStamina) {
    ReCaculateStamina(config);
}

void StaminaInfo::Minus(int lives) {
    AddSaturating(stamina, -std::int64_t{lives});
    stamina = std::max(stamina, 0);
}

void StaminaInfo::ReCaculateStamina(const StaminaConfigData& config) {
    maxStamina = config.maxStamina;
    if (stamina >= maxStamina) {
        timeToRegainStamina = zeroTime();
        return;
    }

    const DateTime now = DateTimeHelper::Instance()->GetTimeNow();
    const DateTime latest = now.AddSeconds(config.recoveryTime);
    // A due time beyond one full recovery can follow a clock set back or a shortened recoveryTime;
    // it is pulled in to a single wait.
    if (timeToRegainStamina == zeroTime() || timeToRegainStamina > latest) {
        timeToRegainStamina = latest;
    } else if (now > timeToRegainStamina) {
        ++stamina;
        // Counts on from the old due time to keep the time already waited: with a recoveryTime of
        // 600 and a life 900 seconds overdue, the next is already 300 seconds overdue.
        timeToRegainStamina = timeToRegainStamina.AddSeconds(config.recoveryTime);
    }
}

}  // namespace frellow
