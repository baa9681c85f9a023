/*
 * Runs the callback after hiding, from a copy, so that it may itself show this popup with another
 * callback.
 */
#include "offers/game/overlay/popup_unlock_mistplay.h"

namespace frellow {

void PopupUnlockMistplay::Show(Action callback) {
    onCloseCallback_ = std::move(callback);
    Show();
}

void PopupUnlockMistplay::Hide() {
    BasePopup::Hide();
    if (const Action callback = onCloseCallback_) callback();
}

}  // namespace frellow
