#pragma once

#include "engine/core/date_time.h"
#include "foundation/config/config_records.h"
#include "foundation/records/game_mode.h"

namespace frellow {

/// The player's lives, which come back one at a time on the game clock.
struct StaminaInfo {
    StaminaInfo() = default;

    /// Full lives.
    explicit StaminaInfo(const StaminaConfigData& config);

    /// What the timer holds while it does not run.
    static DateTime zeroTime() { return {1970, 1, 1}; }

    int Stamina() const { return stamina; }

    /// Not capped: a grant may lift the lives above the maximum.
    void Set(int lives) { stamina = lives; }

    /// Stops at 0.
    void Minus(int lives);

    /// One step of regeneration: starts, clears or shortens the timer, or gives back one life that is due.
    void ReCaculateStamina(const StaminaConfigData& config);

    bool operator==(const StaminaInfo&) const = default;

    int stamina = 0;
    DateTime timeToRegainStamina = zeroTime();
    GameMode gameMode = GameMode::None;
    int maxStamina = 0;
};

}  // namespace frellow
