/*
 * Sets up what the UI tests share, with the recording host provided before the top canvas is
 * created, and answers their questions about popups and toasts.
 */
#include "tests/ui/support/ui_test.h"

#include <algorithm>

namespace frellow {

void UiTest::Assemble() {
    FoundationTest::Assemble();
    Provide<UiHost, RecordingUiHost>();
    CreatePersistent<TopCanvas>("TopCanvas");
}

RecordingUiHost& UiTest::UiCalls() {
    return dynamic_cast<RecordingUiHost&>(Use<UiHost>());
}

void UiTest::WaitForOpening() {
    // Slightly longer than the 0.55 seconds after which a popup is known to rest at full scale.
    Run(0.6);
}

bool UiTest::IsPopupShown(std::string_view name) {
    return std::ranges::count(ShownPopups(), name) > 0;
}

std::string UiTest::Toast() {
    return Top().toastText->GetNode().IsActiveInTree() ? Top().toastText->Text() : "";
}

}  // namespace frellow
