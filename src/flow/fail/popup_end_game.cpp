#include "flow/fail/popup_end_game.h"

#include "ui/kit/buttons.h"

namespace frellow {

void PopupEndGame::Show(ReviveAction onReceiveMore, FailType type, const std::string& title,
                        const std::string& description, const std::string& giveUpStr) {
    onReceiveMoreCb = std::move(onReceiveMore);
    payButtons_->Unlock();
    Show();
    titleText->SetText(title);
    buyText->SetText(description);
    Kit::LabelOf(*loseButton).SetText(giveUpStr);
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
