/*
 * Shows one offer and passes the chosen currency to its action, if it has one, before the popup
 * hides.
 */
#include "economy/skins/popup_unlock_skin.h"

namespace frellow {

void PopupUnlockSkin::Show(SkinData data) {
    data_ = std::move(data);
    Show();
    icon_->Load(data_.cardType);
}

void PopupUnlockSkin::Pay(PriceInfo::Currency currency) {
    TrackPopupInteraction(PopupAction::kClicked);
    if (data_.onClickAction) data_.onClickAction(currency);
    Hide();
}

}  // namespace frellow
