/*
 * Lays out the notice about missing tickets: an icon, a text and a button that calls OnClick.
 */
#include "economy/payment/popup_skip_its.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupSkipIts::Build() {
    Node& body = BuildPanel("out_of_tickets").body;
    Kit::AddHeroIcon(body, "packs/big_skip_bundle");
    Kit::AddParagraph(body, "Text", "out_of_tickets_description");
    Kit::AddButton(body, "GetTickets", "get_tickets").clicked.Connect(*this, &PopupSkipIts::OnClick);
}

}  // namespace frellow
