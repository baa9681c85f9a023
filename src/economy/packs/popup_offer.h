#pragma once

#include <vector>

#include "economy/catalogue/shop_data.h"
#include "economy/shop/shop_row_item_ui.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Sells a short list of packs, as rows like the shop's. The list is built at its first showing.
class PopupOffer : public BasePopup {
public:
    using BasePopup::Show;
    void Show(std::vector<ShopItemData> items);
    void Show(const ShopItemData& item) { Show(std::vector{item}); }

    bool hideAfterBuy = true;
    bool reloadAfterBuy = false;

protected:
    virtual void OnBuySuccess(const ShopItemData& item);

private:
    void Build() override;
    void LoadRows();

    std::vector<ShopItemData> shopItemDatas_;
    std::vector<Ref<ShopRowItemUi>> shopRows_;
    Ref<Node> rowHolder_;
    bool inited_ = false;
};

}  // namespace frellow
