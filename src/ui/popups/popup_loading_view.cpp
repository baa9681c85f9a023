#include "ui/kit/kit.h"
#include "ui/popups/popup_loading.h"

namespace frellow {

void PopupLoading::Build() {
    Kit::AddBackdrop(GetNode());
    Node& column = Kit::AddColumn(GetNode(), "Notice", 36);
    Kit::AddSpinner(column, 150, Palette::kPaleGold);
    Kit::AddParagraph(column, "Text", "please_wait", Styles::kLightBody);
}

}  // namespace frellow
