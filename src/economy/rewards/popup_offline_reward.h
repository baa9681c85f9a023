#pragma once

#include "economy/payment/pay_buttons.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Pays gold for the time away, doubled for an ad or a ticket. The reward is switched off: it is worth nothing, and
/// the popup does not show when asked to.
class PopupOfflineReward final : public BasePopup {
public:
    FRELLOW_MEMBER_ENUM(ClaimType, Claim, Rv, Ticket);

    void CheckAndShow() {}
    void Show() override {}
    int GetReward() const { return 0; }

    void ClaimNormal();
    void ClaimX2ByAds();
    void ClaimX2ByTicket();

private:
    void Build() override;
    void Claim(int reward, ClaimType type);

    Ref<PayButtons> payButtons_;
};

}  // namespace frellow
