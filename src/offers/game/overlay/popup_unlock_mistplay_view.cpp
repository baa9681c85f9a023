#include "offers/game/overlay/popup_unlock_mistplay.h"
#include "offers/game/partner_emblems.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupUnlockMistplay::Build() {
    Node& body = BuildPanel("partner_unlocked").body;
    // It comes over the win popup, whose panel would show through a backdrop of the usual shade, and takes up its rays.
    GetNode().GetInChildren<Image>()->color = Palette::kNight;
    Kit::AddSunRays(GetNode());
    body.BringToFront();
    Kit::AddHeroIcon(body, PartnerEmblem::kMistplay);
    Kit::AddParagraph(body, "Text", Phrase("play_and_earn_with_0", "Mistplay"));
    Kit::AddButton(body, "Continue", "continue").clicked.Connect(*this, &PopupUnlockMistplay::Hide);
}

}  // namespace frellow
