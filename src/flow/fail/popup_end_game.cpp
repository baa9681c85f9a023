/*
 * Fills the end-game popup with the words and the revive action of the failure at hand. A payment
 * revives the deal, while giving up costs a life.
 */
#include "flow/fail/popup_end_game.h"

#include "ui/kit/buttons.h"
#include "ui/kit/texts.h"

namespace frellow {

void PopupEndGame::Show(ReviveAction onReceiveMore, FailType type, const std::string& title,
                        const std::string& description, const std::string& giveUpStr) {
    onReceiveMoreCb = std::move(onReceiveMore);
    payButtons_->Unlock();
    Show();
    Kit::SetText(*titleText, InPlayersLanguage(title));
    Kit::SetText(*buyText, InPlayersLanguage(description));
    Kit::SetText(*loseButton, InPlayersLanguage(giveUpStr));
    // Set on each call, so buttons hidden for a deal without moves come back for the next failure.
    payButtons_->GetNode().SetActive(type != FailType::NoAvailabeMove);
}

void PopupEndGame::OnRevive(PriceInfo::Currency currency) {
    ReviveDeal(currency, "PopupEndGame", onReceiveMoreCb);
}

void PopupEndGame::GiveUp() {
    if (payButtons_->IsLocked()) return;
    TrackPopupInteraction(PopupAction::kClicked);
    LoseLife();
}

}  // namespace frellow
