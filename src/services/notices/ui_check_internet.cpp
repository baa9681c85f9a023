#include "services/notices/ui_check_internet.h"

#include "engine/ui/canvas.h"
#include "foundation/config/game_config_controller.h"
#include "services/notices/internet_checker.h"
#include "ui/popups/base_popup.h"

namespace frellow {

void UICheckInternet::Build() {
    GetNode().Add<Canvas>(CanvasOrder::kNoInternet);
    overlay = Kit::AddBackdrop(GetNode(), kClear).GetNode().SetActive(false);
    popupCheckInternet = SpawnPopup<Corvane::Common::PopupCheckInternet>(GetNode());
}

// Not on the first frame: the checker's own comes earlier, and may find the device offline at once.
void UICheckInternet::Init() {
    InternetChecker& checker = *InternetChecker::Instance();
    checker.InternetAvailabilityChanged.Connect(
        *this, [this](bool isAvailable) { SetShown(!isAvailable && GameConfigController::Instance()->checkInternet); });
    checker.stopped.Connect(*this, [this] { SetShown(false); });
}

void UICheckInternet::SetShown(bool isShown) {
    overlay->SetActive(isShown);
    if (isShown) {
        popupCheckInternet->Show();
    } else {
        popupCheckInternet->Hide();
    }
}

}  // namespace frellow
