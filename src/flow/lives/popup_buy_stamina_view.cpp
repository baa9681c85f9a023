/*
 * Builds the refill panel and routes the player's choice of payment to BuyWithReward; the gold
 * button gets its price and handler later, in Show.
 */
#include "flow/lives/popup_buy_stamina.h"
#include "flow/lives/stamina_ui.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupBuyStamina::Build() {
    Node& body = BuildPanel("refill_lives").body;
    Kit::AddHeroIcon(body, "icons/heart", 220);
    body.Spawn<StaminaUi>("Lives counter", false);
    Kit::AddParagraph(body, "Text", "refill_lives_description");
    payButtons_ = AddPayButtons(body, "refill", "refill");
    payButtons_->chosen.Connect(*this, &PopupBuyStamina::BuyWithReward);
    buyGoldButton = AddBuyButton(body, "Gold");
}

}  // namespace frellow
