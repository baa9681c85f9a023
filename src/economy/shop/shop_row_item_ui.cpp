/*
 * Sells one pack from a row of the shop or of another popup. Load fills the row and gives the buy
 * button OnCanBuy, which settles the price by its currency; each way of paying that succeeds ends
 * in OnBuySuccess, which grants the rewards and then tells whoever loaded the row.
 */
#include "economy/shop/shop_row_item_ui.h"

#include <string_view>

#include "economy/payment/popup_prompt_gem.h"
#include "economy/rewards/grants.h"
#include "economy/shop/iap_controller.h"
#include "economy/shop/popup_shop.h"
#include "foundation/locale/locale_refresh_binder.h"
#include "foundation/locale/localization_helper.h"
#include "services/ads/ad_helper.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

using Currency = PriceInfo::Currency;

void ShopRowItemUi::Load(const ShopItemData& item, BoughtAction onBuySuccess) {
    shopItemData_ = item;
    onBuySuccess_ = std::move(onBuySuccess);

    shopBuyButton_->GetNode().SetName("Buy_" + NameOf(item.shopPackId));
    shopBuyButton_->Load(
        item.priceInfo, [this](PriceInfo price) { OnCanBuy(price); }, IAPController::GetIapPackId(item.shopPackId));
    // The parent is the whole badge, which a pack with a value of 0 goes without.
    percentValueText_->GetNode().Parent()->SetActive(item.percentValue != 0);
    // A pack without a picture keeps the one the row already has.
    if (item.iconSprite) icon_->sprite = item.iconSprite;

    LocalizeRefreshExtensions::LocalizeRefresh(
        *this, [this] { RefreshLocalized(); }, false);
    RefreshLocalized();
}

void ShopRowItemUi::RefreshLocalized() {
    nameText_->SetText(LocalizationHelper::Get(shopItemData_.name));
    descriptionText_->SetText(shopItemData_.Description(shopItemData_.addNumToDescription));
    percentValueText_->SetText(
        LocalizationHelper::Format("0_1_value_2", {prefixValue, shopItemData_.percentValue, afterFixValue}));
}

void ShopRowItemUi::OnCanBuy(PriceInfo price) {
    switch (price.currency) {
        case Currency::gem:
            // Nothing is granted unless the gems were really spent.
            if (TrySpendGems(price.price)) OnBuySuccess();
            return;
        case Currency::free: return OnBuySuccess();
        case Currency::ads: return AdHelper::ShowReward(Owned(*this, [this] { OnBuySuccess(); }), "shop");
        case Currency::iap: return BuyInStore();
        default: return;
    }
}

void ShopRowItemUi::BuyInStore() {
    const std::string_view productId = IAPController::GetIapPackId(shopItemData_.shopPackId);
    BasePopup* popup = GetNode().GetInParents<BasePopup>();
    if (popup) popup->TrackPopupInteraction(PopupAction::kClicked, productId);

    // The call is virtual, so a special row's own handling runs here, ahead of the report to
    // analytics.
    const auto onBought = [this] {
        OnBuySuccess();
        IAPController::ReportPackBought(shopItemData_.shopPackId);
    };
    // The click above is tracked for any popup, but Checkout expects null when the seller is the
    // shop itself.
    const bool isInShop = popup == &TopCanvas::Instance()->popupShop();
    IAPController::Instance()->Checkout(productId, isInShop ? nullptr : popup, productId, Owned(*this, onBought));
}

// For a bundle from the store this hands out the contents, which ApplyIap leaves to the seller.
void ShopRowItemUi::OnBuySuccess() {
    GrantAndShowRewards(shopItemData_.rewards);
    ReportBought();
}

// A row loaded with an empty action reports to nobody.
void ShopRowItemUi::ReportBought() const {
    // A copy, since the action may load this row anew.
    if (const BoughtAction action = onBuySuccess_) action(shopItemData_);
}

}  // namespace frellow
