#include "offers/game/overlay/popup_unlock_mistplay.h"
#include "offers/game/partner_emblems.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupUnlockMistplay::Build() {
    Node& body = BuildPanel("partner_unlocked").body;
    Kit::AddHeroIcon(body, PartnerEmblem::kMistplay);
    Kit::AddParagraph(body, "Text", Phrase("play_and_earn_with_0", "Mistplay"));
    Kit::AddButton(body, "Continue", "continue").clicked.Connect(*this, &PopupUnlockMistplay::Hide);
}

}  // namespace frellow
