#pragma once

#include "engine/scene/component.h"

namespace frellow {

/// Gives lives back as they fall due, one a second, once the remote configuration has been applied.
class StaminaController final : public Component {
private:
    void OnFrame() override;

    double lastRunTime_ = 0;
};

}  // namespace frellow
