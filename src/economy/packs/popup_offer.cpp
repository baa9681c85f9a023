/*
 * Fills a popup with one shop row per pack, and after a purchase hides it or reloads the rows, as
 * its two flags say.
 */
#include "economy/packs/popup_offer.h"

#include <utility>

namespace frellow {

void PopupOffer::Show(std::vector<ShopItemData> items) {
    Show();
    // Only the first list gets past this line: a later call shows the popup with the rows it has
    // and drops its items.
    if (std::exchange(inited_, true)) return;

    shopItemDatas_ = std::move(items);
    while (shopRows_.size() < shopItemDatas_.size()) shopRows_.emplace_back(AddShopRow<ShopRowItemUi>(*rowHolder_));
    LoadRows();
}

void PopupOffer::LoadRows() {
    for (std::size_t index = 0; index < shopRows_.size(); ++index) {
        const ShopItemData& item = shopItemDatas_[index];
        shopRows_[index]->GetNode().SetActive(GrantsAnything(item.shopPackId));
        shopRows_[index]->Load(item, [this](const ShopItemData& bought) { OnBuySuccess(bought); });
    }
}

void PopupOffer::OnBuySuccess(const ShopItemData&) {
    if (hideAfterBuy) Hide();
    if (reloadAfterBuy) LoadRows();
}

}  // namespace frellow
