/*
 * Wraps the base popup in a flag, so that only a change of state reaches it.
 */
#include "ui/common/popup_check_internet.h"

#include <utility>

namespace frellow::Corvane::Common {

void PopupCheckInternet::Show() {
    if (!std::exchange(isShowing_, true)) BasePopup::Show();
}

void PopupCheckInternet::Hide() {
    if (std::exchange(isShowing_, false)) BasePopup::Hide();
}

}  // namespace frellow::Corvane::Common
