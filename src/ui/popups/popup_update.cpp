/*
 * Shows the update popup with or without its ways out, and opens the store page.
 */
#include "ui/popups/popup_update.h"

#include "engine/core/run_local.h"
#include "platform/build_info.h"
#include "platform/device/device.h"

namespace frellow {

void PopupUpdate::Show(bool forceUpdate) {
    // Set at each call, since an earlier forced showing may have hidden both buttons.
    closeButton_->SetActive(!forceUpdate);
    laterButton_->SetActive(!forceUpdate);
    Show();
}

void PopupUpdate::GoToStore() {
    Hide();
    OpenStorePage();
}

void OpenStorePage() {
    Use<Device>().OpenUrl("market://details?id=" + RunLocal<BuildInfo>().packageId);
}

}  // namespace frellow
