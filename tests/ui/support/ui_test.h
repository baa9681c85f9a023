#pragma once

#include <string>
#include <string_view>

#include "tests/foundation/support/foundation_test.h"
#include "tests/ui/support/recording_ui_host.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

/// A run with the popup registry, which holds only the waiting and the update popup. A fixture that overrides
/// Assemble calls this one first, and then registers the popups of its floor.
class UiTest : public FoundationTest {
protected:
    void Assemble() override;

    static TopCanvas& Top() { return *TopCanvas::Instance(); }

    /// This run's host. A floor that wants some calls to reach its own classes provides a subclass in its place.
    static RecordingUiHost& UiCalls();

    /// Runs until a popup that has just been shown has sprung open, so that its buttons can be pressed.
    void WaitForOpening();

    /// By its class name.
    static bool IsPopupShown(std::string_view name);

    /// Empty while no toast shows.
    static std::string Toast();
};

}  // namespace frellow
