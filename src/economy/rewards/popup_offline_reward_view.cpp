/*
 * Lays out the popup and links its three ways to claim.
 */
#include <fmt/format.h>

#include "economy/rewards/popup_offline_reward.h"
#include "foundation/records/price_info.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupOfflineReward::Build() {
    const Kit::Frame panel = BuildPanel("welcome_back");
    // Hidden, so that the panel offers no button but the claims.
    panel.close.GetNode().SetActive(false);
    Kit::AddHeroIcon(panel.body, "packs/gold_bundle");
    Kit::AddParagraph(panel.body, "Text", "offline_reward_description");
    // Fixed when the popup is built: a later change of the reward would not show.
    Kit::AddPrize(panel.body, "icons/gold", Phrase::Fixed(fmt::format("+{}", GetReward())));

    payButtons_ = AddPayButtons(panel.body, "claim_double", "claim_double");
    payButtons_->chosen.Connect(*this, [this](PriceInfo::Currency currency) {
        // One signal serves both buttons; any currency but ads counts as a ticket.
        currency == PriceInfo::Currency::ads ? ClaimX2ByAds() : ClaimX2ByTicket();
    });
    Kit::AddTextButton(panel.body, "Claim", "claim").clicked.Connect(*this, &PopupOfflineReward::ClaimNormal);
}

}  // namespace frellow
