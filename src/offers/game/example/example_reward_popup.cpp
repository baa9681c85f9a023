/*
 * Shows one reward grant as text, and hands it back through the caller's callback when the player
 * claims it.
 */
#include "offers/game/example/example_reward_popup.h"

#include "ui/kit/kit.h"

namespace frellow {

void ExampleRewardPopup::Build() {
    Kit::AddBackdrop(GetNode());
    const Kit::Frame panel = Kit::AddPanel(GetNode(), Phrase::Fixed("Reward"));
    // With the close button hidden, the panel offers Claim as its way out, so the grant is not
    // dismissed unconfirmed.
    panel.close.GetNode().SetActive(false);
    Kit::AddHeroIcon(panel.body, "icons/gift");
    rewardText_ = Kit::AddParagraph(panel.body, "RewardText", {});
    Kit::AddButton(panel.body, "Claim", Phrase::Fixed("Claim")).clicked.Connect(*this, &ExampleRewardPopup::Claim);
}

void ExampleRewardPopup::Show(OfferRewardGrant grant, ClaimAction onClaimed) {
    grant_ = std::move(grant);
    onClaimed_ = std::move(onClaimed);

    // One item of type gold and amount 50 gives "You earned:" and, below it, "gold x50".
    std::string text = grant_.Items.empty() ? "You have a reward waiting!" : "You earned:";
    for (const OfferRewardEntry& line : grant_.Items) text += fmt::format("\n{} x{}", line.Type, line.Amount);
    rewardText_->SetText(text);
    GetNode().SetActive(true);
}

void ExampleRewardPopup::Claim() {
    // The callback gets a reference to the member grant_, so it has to run before the node is
    // destroyed.
    if (onClaimed_) onClaimed_(grant_);
    GetNode().Destroy();
}

}  // namespace frellow
