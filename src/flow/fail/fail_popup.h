#pragma once

#include "economy/payment/pay_buttons.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Hears how the player paid for a revive.
using ReviveAction = std::function<void(PriceInfo::Currency)>;

/// The base of the popups that stand between the player and a lost level: each offers a way out for an ad or a
/// ticket, and a way to give in. The deal's clock stands still while one is shown.
class FailPopup : public BasePopup {
protected:
    /// For Build: the buttons "Ad", "Ticket" and "GiveUp".
    void AddChoices(Node& body, const Phrase& reviveText, Phrase giveUpText);

    /// The player has chosen how to pay.
    virtual void OnRevive(PriceInfo::Currency currency) = 0;
    /// Asks for the ad or spends the ticket; a player without one is led to the shop.
    void RequestRevive(PriceInfo::Currency currency, std::string_view placement, Action onReward);
    /// The same for a revive that lets the deal go on: it is reported, runs `onRevive` if there is one, and hides this.
    void ReviveDeal(PriceInfo::Currency currency, std::string_view placement, ReviveAction onRevive);

    /// Takes a life and replays the level. With none left, that waits for a refill.
    void LoseLife();

    /// The words that the game hands these popups are English, as the ads' placements and the reports know them. This
    /// gives them in the player's language; words without an entry stay as they are, with a warning.
    static Phrase InPlayersLanguage(std::string_view english);

    Ref<PayButtons> payButtons_;
    Ref<Button> loseButton;

private:
    void ReplayForALife();
};

}  // namespace frellow
