#pragma once

#include "foundation/core/singleton.h"

namespace frellow::Solitaire {

/// Runs the 2D physics at one and a half times game time, while that is in script mode.
class TimescaleController final : public Singleton<TimescaleController> {
private:
    void OnFrame() override;

    float timer = 0;
};

}  // namespace frellow::Solitaire
