/*
 * Lays out the end-game popup, leaving the title, the text and the give-up label empty, since Show
 * fills them for each failure.
 */
#include "flow/fail/popup_end_game.h"
#include "flow/lives/stamina_ui.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupEndGame::Build() {
    const Kit::Frame panel = BuildPanel({});
    titleText = panel.title;
    Kit::AddHeroIcon(panel.body, "icons/heart_broken", 220);
    panel.body.Spawn<StaminaUi>("Lives counter", false);
    buyText = Kit::AddParagraph(panel.body, "Text", {});
    AddChoices(panel.body, "revive", {});
    loseButton->clicked.Connect(*this, &PopupEndGame::GiveUp);
    // Closing the panel counts as giving up.
    panel.close.clicked.Replace(*this, &PopupEndGame::GiveUp);
}

}  // namespace frellow
