#pragma once

#include "engine/scene/component.h"

namespace frellow {

/// Makes the label of its node name the level on screen.
class LevelText final : public Component {
private:
    void OnCreate() override;
};

}  // namespace frellow
