#pragma once

#include <string>

#include "ui/popups/base_popup.h"

namespace frellow {

/// Sells the removal of ads for ever and for a week.
class PopupNoAds final : public BasePopup {
public:
    void Show() override;
    std::string GetPopupAnalyticsType() const override { return "iap"; }

private:
    void Build() override;
    void OnCreate() override;
    void ShowBonus();
    void BuyForever();
    void Buy(std::string_view productId, Action onBought);

    Ref<Label> priceForeverText_;
    Ref<Label> price7DayText_;
    Ref<Node> rewardForever_;
};

}  // namespace frellow
