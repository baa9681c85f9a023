#pragma once

#include "engine/scene/component.h"

namespace frellow {

/// Makes the button on its node open the studio's page in the store.
class MoreGameButton final : public Component {
private:
    void OnCreate() override;
};

}  // namespace frellow
