/*
 * Sets the text and the button's visibility before the popup opens.
 */
#include "services/notices/popup_ad_notify.h"

namespace frellow {

void PopupAdNotify::Show(std::string_view text, bool showCloseButton) {
    content->SetText(text);
    closeButton->SetActive(showCloseButton);
    Show();
}

}  // namespace frellow
