#pragma once

#include "engine/scene/component.h"

namespace frellow {

/// Tells the interstitial cooldown and the app-open ads when the player leaves and returns.
class OnApplicationPauseController final : public Component {
private:
    void OnPause(bool paused) override;
};

}  // namespace frellow
