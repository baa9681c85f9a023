/*
 * Lays out the notice about missing gems: an icon, a text and a button that only hides it.
 */
#include "economy/payment/popup_prompt_gem.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupPromptGem::Build() {
    Node& body = BuildPanel("not_enough_gems").body;
    Kit::AddHeroIcon(body, "icons/gem_pile");
    Kit::AddParagraph(body, "Text", "not_enough_gems_description");
    Kit::AddButton(body, "Ok", "ok").clicked.Connect(*this, &PopupPromptGem::Hide);
}

}  // namespace frellow
