#pragma once

#include <string_view>

#include "economy/payment/button_ad_ticket.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/records/price_info.h"
#include "ui/locale/phrase.h"
#include "ui/theme.h"

namespace frellow {

/// The choice between watching an ad and spending a ticket, and the lock that makes a double tap pay once.
///
/// A tap takes the lock, and `chosen` follows. Its listener calls RequestReward, which lets go of the lock however
/// the request ends, or else calls Unlock. Being hidden also lets go, and calls off a ticket that is still on its way.
///
///     pay_ = AddPayButtons(body, "revive", "revive");
///     pay_->chosen.Connect(*this, [this](PriceInfo::Currency currency) {
///         pay_->RequestReward(currency, "revive", [this] { Revive(); });
///     });
class PayButtons final : public Component {
public:
    /// Both lie beneath its node.
    PayButtons(Button& ad, ButtonAdTicket& ticket) : adButton(ad), ticketButton(ticket) {}

    /// What a tap on either button does.
    void Choose(PriceInfo::Currency currency);

    /// One of the actions runs, unless these buttons have been destroyed by then.
    void RequestReward(PriceInfo::Currency currency, std::string_view placement, Action onReward, Action onFailed = {});

    /// A screen's other buttons can ask this, to stand still while a payment is under way.
    bool IsLocked() const { return lockUI_; }
    void Unlock();

    void SetInteractable(bool interactable);

    Ref<Button> adButton;
    Ref<ButtonAdTicket> ticketButton;

    /// Raised at the tap that takes the lock.
    Signal<PriceInfo::Currency> tapped;
    /// Raised at once for an ad, and for a ticket once it has been torn off.
    Signal<PriceInfo::Currency> chosen;

private:
    void Build() override;
    void OnEnable() override { ticketButton->Init(); }
    void OnDisable() override { Unlock(); }

    bool lockUI_ = false;
    Tween pendingTicket_;
};

/// A row of a blue button named "Ad" and a purple one named "Ticket". The first stands alone, in the middle, while the
/// player is not offered tickets.
PayButtons& AddPayButtons(Node& parent, Phrase adText, Phrase ticketText, Vec2 size = Metrics::kHalfButton);

}  // namespace frellow
