/*
 * Builds the update popup and keeps its close and later buttons for Show(bool) to switch off; in a
 * forced update, the store button is the one left that hides it.
 */
#include "ui/kit/kit.h"
#include "ui/popups/popup_update.h"

namespace frellow {

void PopupUpdate::Build() {
    const Kit::Frame panel = BuildPanel("update_available");
    closeButton_ = panel.close.GetNode();
    Kit::AddHeroIcon(panel.body, "icons/update");
    Kit::AddParagraph(panel.body, "Text", "update_description");
    Kit::AddButton(panel.body, "GoToStore", "update_now").clicked.Connect(*this, &PopupUpdate::GoToStore);

    Button& later = Kit::AddTextButton(panel.body, "MaybeLater", "maybe_later");
    later.clicked.Connect(*this, &PopupUpdate::MaybeLater);
    laterButton_ = later.GetNode();
}

}  // namespace frellow
