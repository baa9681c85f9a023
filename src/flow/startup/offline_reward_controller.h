#pragma once

#include "foundation/core/singleton.h"

namespace frellow {

/// Would pay the player for time away; the game has that reward switched off.
class OfflineRewardController final : public Singleton<OfflineRewardController> {
public:
    void OnApplicationPauseCustom(bool /*paused*/) {}
    bool ActivatedOfflineReward() const { return false; }
};

}  // namespace frellow
