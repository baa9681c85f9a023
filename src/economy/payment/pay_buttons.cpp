/*
 * Turns taps on two buttons into one locked choice. Choose takes the lock, raises `tapped`, then
 * raises `chosen`. RequestReward asks for the reward and unlocks before it runs either action.
 */
#include "economy/payment/pay_buttons.h"

#include <utility>

#include "services/ads/ad_helper.h"
#include "ui/kit/kit.h"

namespace frellow {

using Currency = PriceInfo::Currency;

void PayButtons::Build() {
    adButton->clicked.Connect(*this, [this] { Choose(Currency::ads); });
    // With `true` the ticket button reports at the tap, so the lock is taken before the animation.
    // Choose then waits out the same kAnimationSeconds itself.
    ticketButton->AddListener(Owned(*this, [this] { Choose(Currency::adsTicket); }), true);
}

void PayButtons::Choose(Currency currency) {
    // The exchange takes the lock and tests it in one step: a second tap finds true and leaves.
    if (std::exchange(lockUI_, true)) return;
    tapped.Emit(currency);
    if (currency == Currency::adsTicket) {
        pendingTicket_ = After(ButtonAdTicket::kAnimationSeconds, [this] { chosen.Emit(Currency::adsTicket); });
    } else {
        chosen.Emit(currency);
    }
}

void PayButtons::RequestReward(Currency currency, std::string_view placement, Action onReward, Action onFailed) {
    const auto unlockAnd = [this](Action action) {
        return Owned(*this, [this, action = std::move(action)] {
            Unlock();
            if (action) action();
        });
    };
    AdHelper::ShowReward(unlockAnd(std::move(onReward)), placement, currency == Currency::adsTicket,
                         unlockAnd(std::move(onFailed)));
}

void PayButtons::Unlock() {
    // Killing the wait keeps a ticket choice from being raised after the lock is gone.
    pendingTicket_.Kill();
    lockUI_ = false;
}

void PayButtons::SetInteractable(bool interactable) {
    adButton->SetInteractable(interactable);
    ticketButton->SetInteractable(interactable);
}

PayButtons& AddPayButtons(Node& parent, Phrase adText, Phrase ticketText, Vec2 size) {
    const Assembly assembly;
    Node& row = Kit::AddRow(parent, "PayButtons");
    Button& ad = Kit::AddButton(row, "Ad", std::move(adText), {Kit::Gloss::Blue, "icons/ad_white", size});
    return row.Add<PayButtons>(ad, AddTicketButton(row, "Ticket", std::move(ticketText), size));
}

}  // namespace frellow
