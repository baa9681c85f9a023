/*
 * Fills the popup once with a backdrop and a panel of icon, text and spinner.
 */
#include "ui/common/popup_check_internet.h"
#include "ui/kit/kit.h"

namespace frellow::Corvane::Common {

void PopupCheckInternet::Build() {
    Kit::AddBackdrop(GetNode());
    const Kit::Frame panel = Kit::AddPanel(GetNode(), "no_internet");
    // The panel comes with a close button, so it has to be switched off.
    panel.close.GetNode().SetActive(false);
    Kit::AddHeroIcon(panel.body, "icons/wifi_off");
    Kit::AddParagraph(panel.body, "Text", "no_internet_description");
    Kit::AddSpinner(panel.body, 84, Palette::kSoftInk);
}

}  // namespace frellow::Corvane::Common
