#pragma once

#include <map>
#include <string_view>

#include "economy/payment/shop_buy_button.h"
#include "foundation/records/item_type.h"
#include "foundation/records/price_info.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Sells one thing for gems or for an ad, as the player likes.
class PopupChooseCurrency final : public BasePopup {
public:
    PopupChooseCurrency();

    using BasePopup::Show;
    /// The text is already localized.
    void Show(std::string_view content, ShopBuyButton::BuyAction onBuySuccess, int gemCost);
    void ShowWithIcon(std::string_view content, Sprite icon, ShopBuyButton::BuyAction onBuySuccess, int gemCost);
    void ShowBooster(BoosterType booster, ShopBuyButton::BuyAction onBuySuccess);

    /// Counts a booster that was got for gems or for an ad.
    void OnAddBoosterFromCurrency(BoosterType booster, PriceInfo::Currency currency);

    /// Since the level was loaded.
    std::map<BoosterType, int> usedBoosterAds;
    std::map<BoosterType, int> usedBoosterGems;

private:
    void Build() override;
    void Buy(PriceInfo price);
    void Complete(PriceInfo price);

    Ref<ShopBuyButton> gemButton_;
    Ref<ShopBuyButton> adButton_;
    Ref<Image> iconImage_;
    Ref<Label> contentText_;
    ShopBuyButton::BuyAction onBuySuccessCallback_;
};

}  // namespace frellow
