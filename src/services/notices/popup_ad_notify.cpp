#include "services/notices/popup_ad_notify.h"

namespace frellow {

void PopupAdNotify::Show(std::string_view text, bool showCloseButton) {
    content_->SetText(text);
    closeButton_->SetActive(showCloseButton);
    Show();
}

}  // namespace frellow
