#pragma once

#include "engine/scene/component.h"

namespace frellow {

/// Keeps the card table still for as long as its node is shown.
class BlockGameUI final : public Component {
public:
    bool blockGame = true;
    bool pauseGame = false;

private:
    void OnFrame() override { Hold(true); }
    void OnDisable() override { Hold(false); }
    void Hold(bool held) const;
};

}  // namespace frellow
