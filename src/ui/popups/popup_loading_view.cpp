/*
 * Builds a notice with a spinner and a waiting text over a backdrop. It adds no button, so the
 * code that shows it must also hide it.
 */
#include "ui/kit/kit.h"
#include "ui/popups/popup_loading.h"

namespace frellow {

void PopupLoading::Build() {
    Kit::AddBackdrop(GetNode());
    Node& column = Kit::AddColumn(GetNode(), "Notice", 36);
    column.Get<StackLayout>()->padding = Insets::All(56);
    column.Add<Image>("ui/rounded_48", Palette::kNight);
    Kit::AddSpinner(column, 150, Palette::kPaleGold);
    Kit::AddParagraph(column, "Text", "please_wait", Styles::kLightBody, 380);
}

}  // namespace frellow
