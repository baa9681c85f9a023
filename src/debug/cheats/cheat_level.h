#pragma once

#include "engine/ui/text_input.h"

namespace frellow {

/// A row for development scenes that loads the scene of another level. Its node needs no size.
class CheatLevel final : public Component {
public:
    /// The level last asked for in this run.
    static int currentLevel();

    /// Does nothing unless a whole number has been typed.
    void Go();

private:
    void Build() override;

    Ref<TextInput> levelInput;
};

}  // namespace frellow
