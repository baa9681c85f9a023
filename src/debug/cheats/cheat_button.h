#pragma once

#include "engine/scene/component.h"

namespace frellow {

/// Opens the debug panel when the button on its node is tapped quickly enough, once the remote configuration has been
/// applied.
class CheatButton final : public Component {
private:
    void OnCreate() override;
    void OnTap();

    int count = 0;
    int numToActive = 5;
};

}  // namespace frellow
