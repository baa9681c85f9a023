/*
 * Lays out the icon, the text and the two price buttons, which stay without a price or an action
 * until Show loads them.
 */
#include "economy/payment/popup_choose_currency.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupChooseCurrency::Build() {
    Node& body = BuildPanel("how_to_pay").body;
    iconImage_ = Kit::AddIcon(body, {}, 240);
    contentText_ = Kit::AddParagraph(body, "Content", {});

    Node& buttons = Kit::AddRow(body, "Buttons");
    gemButton_ = AddBuyButton(buttons, "Gems");
    adButton_ = AddBuyButton(buttons, "Ad");
}

}  // namespace frellow
