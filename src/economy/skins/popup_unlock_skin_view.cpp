/*
 * Builds the panel with the fan of Aces and the pay buttons, whose choice of currency goes
 * straight to Pay.
 */
#include "economy/payment/pay_buttons.h"
#include "economy/skins/popup_unlock_skin.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupUnlockSkin::Build() {
    Node& body = BuildPanel("unlock_aces").body;
    icon_ = body.Spawn<AceCardPreviewUi>("Aces", 1.6f);
    Kit::AddParagraph(body, "Text", "unlock_aces_description");
    AddPayButtons(body, "unlock", "use_ticket").chosen.Connect(*this, &PopupUnlockSkin::Pay);
}

}  // namespace frellow
