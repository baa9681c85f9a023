#pragma once

#include <string_view>

#include "debug/overlay/option_container.h"
#include "tests/scenarios/support/game_test.h"

namespace frellow {

/// The whole game, with a tester's steps through the debug panel. They all take the real input path.
class DebugTest : public GameTest {
protected:
    void TapDebugButton(int times);
    /// Enters the code when it is asked for.
    void OpenPanel();
    /// Taps the field, and types in place of what it held.
    void Fill(std::string_view field, std::string_view text);

    /// With the panel open: goes to the option's tab and drags the list until the option is in view.
    void Reveal(const Option& option);
    void Reveal(std::string_view name);

    /// Opens the panel, presses the action and closes the panel, if that is still within reach.
    void Act(std::string_view name);
    /// Opens the panel, types the number and closes the panel.
    void Set(std::string_view name, int value);

    static bool IsPanelOpen();

    /// The pictures of the panel, whose names for options look like raw keys.
    void KeepPicture(std::string_view name);
};

}  // namespace frellow
