#include "economy/skins/popup_unlock_new_ace_card.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupUnlockNewAceCard::Build() {
    const Kit::Frame panel = BuildPanel("new_aces");
    panel.close.GetNode().SetActive(false);
    // It takes the place of the win popup, whose panel would show through a backdrop of the usual shade.
    GetNode().GetInChildren<Image>()->color = Palette::kNight;
    Kit::AddSunRays(GetNode());
    Kit::AddConfetti(GetNode()).style.playsOnEnable = true;
    panel.body.BringToFront();

    aceCardPreviewUi_ = panel.body.Spawn<AceCardPreviewUi>("Aces", 1.6f);
    Kit::AddParagraph(panel.body, "Text", "new_aces_description");
    payButtons_ = AddPayButtons(panel.body, "unlock", "use_ticket");
    payButtons_->chosen.Connect(*this, &PopupUnlockNewAceCard::Claim);

    // The button comes late, and the panel must not jump when it does.
    Node& room = Kit::AddSpace(panel.body, "SkipRoom", {Metrics::kContentWidth, Metrics::kTapSize - Metrics::kGap});
    Button& skip = Kit::AddTextButton(room, "Skip", "maybe_later");
    skip.clicked.Connect(*this, &PopupUnlockNewAceCard::Skip);
    skipButton_ = skip.GetNode();
}

}  // namespace frellow
