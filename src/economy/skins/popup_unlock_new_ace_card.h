#pragma once

#include <functional>
#include <optional>

#include "economy/payment/pay_buttons.h"
#include "economy/skins/ace_card_preview_ui.h"
#include "foundation/records/ace_card_type.h"
#include "foundation/records/price_info.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Offers the set whose level has just been reached, for an ad or a ticket.
class PopupUnlockNewAceCard final : public BasePopup {
public:
    using BasePopup::Show;
    /// `callback` hears whether the set was taken: wrap one that uses a node or component in Owned.
    void Show(std::function<void(bool)> callback);

private:
    void Build() override;
    void Claim(PriceInfo::Currency currency);
    void OnRewarded();
    void Skip();

    std::function<void(bool)> callback_;
    std::optional<ProgressRewardElement> currentProgressReward_;
    Tween skipDelay_;

    Ref<AceCardPreviewUi> aceCardPreviewUi_;
    Ref<PayButtons> payButtons_;
    Ref<Node> skipButton_;
};

}  // namespace frellow
