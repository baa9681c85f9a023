#pragma once

#include <string>

#include "engine/async/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace frellow {

/// Marks the square that a screen keeps for a native ad. It hides itself when it starts while ads are removed.
class ImmersiveAdPlaceHolder final : public Component {
public:
    /// Shows the unit's ad here. When there is none it loads one, to be shown on arrival, and runs `onAdNotReady`.
    /// One that is already loading is awaited for a few seconds, and neither action runs.
    void ShowAd(const std::string& adId, const Action& onAdReady = {}, const Action& onAdNotReady = {});

private:
    void OnFirstFrame() override;
    Routine ShowWhenLoaded(std::string adId);
};

}  // namespace frellow
