/*
 * Presents a limit that has run out, and keeps the revive action and the failure type for later.
 * Paying runs the action, while giving up hands both on to the end-game popup, which can offer the
 * same revive again.
 */
#include "flow/fail/popup_out_of.h"

#include "flow/fail/popup_end_game.h"
#include "ui/kit/texts.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void PopupOutOf::Show(ReviveAction onReceiveMore, FailType type, const std::string& title,
                      const std::string& description) {
    onReceiveMoreCb = std::move(onReceiveMore);
    failType_ = type;
    payButtons_->Unlock();
    icon->sprite = Sprite::Named(type == FailType::OutOfTime ? "icons/out_of_time" : "icons/out_of_moves");
    Show();
    // Kept in English, as OnRevive passes it on as the ad's placement.
    title_ = title;
    Kit::SetText(*titleText, InPlayersLanguage(title));
    Kit::SetText(*buyText, InPlayersLanguage(description));
}

void PopupOutOf::OnRevive(PriceInfo::Currency currency) {
    ReviveDeal(currency, title_, onReceiveMoreCb);
}

void PopupOutOf::EndGame() {
    TrackPopupInteraction(PopupAction::kClicked);
    TopCanvas::Instance()->popupEndGame().Show(onReceiveMoreCb, failType_, "End Game", "You are about to lose a life.",
                                               "LOSE LIFE");
    Hide();
}

}  // namespace frellow
