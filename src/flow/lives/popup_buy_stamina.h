#pragma once

#include "economy/payment/pay_buttons.h"
#include "economy/payment/shop_buy_button.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Fills the lives up for an ad, a ticket or gold.
class PopupBuyStamina final : public BasePopup {
public:
    void Show() override { Show(Action()); }
    /// `onBuySuccess`, which may be empty, runs once the lives are full.
    void Show(Action onBuySuccess);

private:
    void Build() override;
    void BuyWithReward(PriceInfo::Currency currency);
    void BuyWithGold(PriceInfo price);
    void Refill();

    Action onBuySuccess_;
    Ref<PayButtons> payButtons_;
    Ref<ShopBuyButton> buyGoldButton;
};

}  // namespace frellow
