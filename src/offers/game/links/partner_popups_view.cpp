/*
 * Builds the panels of the partner popups: a shared frame with the reward and the button, and
 * above them a head column that each partner fills with its picture and task.
 */
#include "offers/game/links/partner_popups.h"
#include "offers/game/partner_emblems.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

Node& AddPitch(Node& parent, std::string name, std::string_view emblem, Phrase task) {
    Node& pitch = Kit::AddColumn(parent, std::move(name));
    Kit::AddHeroIcon(pitch, emblem);
    Kit::AddParagraph(pitch, "Task", std::move(task));
    return pitch;
}

}  // namespace

// The head is added before the reward so that it comes first in the column, and is returned empty
// for the caller to fill.
Node& PartnerPopup::BuildOffer(std::string partnerName, Phrase action) {
    Node& body = BuildPanel(Phrase::Fixed(std::move(partnerName))).body;
    Node& head = Kit::AddColumn(body, "Head");

    Node& reward = Kit::AddInset(body, "Reward", {Metrics::kContentWidth, 150});
    Kit::AddIcon(reward, "packs/gold_bundle", 130).GetNode().Place({100, 0}, {130, 130}, Anchor::kLeft);
    // Starts without text; Show writes the amount into it through rewardText_, so a partner's
    // Build must call BuildOffer.
    rewardText_ = Kit::AddLabel(reward, "RewardText", {}, Styles::kHeading);
    // In the inset of height 150, the margins of 20 above and below leave 110 for the text.
    rewardText_->GetNode().Stretch({.left = 180, .top = 20, .right = 30, .bottom = 20});

    Kit::AddButton(body, "OpenUrl", std::move(action)).clicked.Connect(*this, &PartnerPopup::OpenUrl);
    return head;
}

void PopupAlmedia::Build() {
    Node& head = BuildOffer("Almedia", "link_account");
    AddPitch(head, "Content", PartnerEmblem::kAlmedia, Phrase("link_your_account_at_0", "Almedia"));
}

void PopupFluent::Build() {
    Node& head = BuildOffer("Fluent", "link_account");
    AddPitch(head, "Content", PartnerEmblem::kFluent, Phrase("link_your_account_at_0", "Fluent"));
}

// Both looks are built into the same head, and OnShown switches between them, so the choice can
// change from one showing to the next.
void PopupVybs::Build() {
    Node& head = BuildOffer("Vybs", "install");
    oldContent_ = AddPitch(head, "OldContent", PartnerEmblem::kVybs, Phrase("install_0_and_come_back", "Vybs"));
    newContent_ = AddPitch(head, "NewContent", PartnerEmblem::kVybsNew, Phrase("play_and_earn_with_0", "Vybs"));
    // Keeps the two looks from standing together before OnShown has chosen.
    newContent_->SetActive(false);
}

}  // namespace frellow
