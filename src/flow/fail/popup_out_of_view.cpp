/*
 * Builds the popup with an empty title, icon and text, which Show fills; closing the panel acts
 * like the give-up button.
 */
#include "flow/fail/popup_out_of.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupOutOf::Build() {
    const Kit::Frame panel = BuildPanel({});
    titleText = panel.title;
    icon = Kit::AddHeroIcon(panel.body, {});
    buyText = Kit::AddParagraph(panel.body, "Text", {});
    AddChoices(panel.body, "revive", "give_up");
    loseButton->clicked.Connect(*this, &PopupOutOf::EndGame);
    panel.close.clicked.Replace(*this, &PopupOutOf::EndGame);
}

}  // namespace frellow
