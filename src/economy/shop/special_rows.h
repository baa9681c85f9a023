#pragma once

#include <vector>

#include "economy/catalogue/shop_data.h"
#include "economy/rewards/reward_item_ui.h"
#include "economy/shop/shop_row_item_ui.h"
#include "engine/graphics/label.h"
#include "engine/scene/node.h"
#include "ui/widgets/cd_time_view.h"

namespace frellow {

/// The row that removes ads for ever. It shows the bonus, which the purchase itself grants.
class ShopRowItemNoAds final : public ShopRowItemUi {
public:
    void Load(const ShopItemData& item, BoughtAction onBuySuccess) override;
    void OnBuySuccess() override;

private:
    void Build() override;

    std::vector<Ref<RewardItemUi>> rewardsUi_;
};

/// The row of a bundle of tickets, with their number on its picture.
class ShopRowItemUIAdsSkip final : public ShopRowItemUi {
public:
    void Load(const ShopItemData& item, BoughtAction onBuySuccess) override;

private:
    void Build() override;

    Ref<Label> valueText_;
};

/// The row of a VIP card, which shows the time that is left in place of a price while the card is held.
class VipCardShopRow final : public ShopRowItemUi {
public:
    void Load(const ShopItemData& item, BoughtAction onBuySuccess) override;
    void OnBuySuccess() override;

private:
    void Build() override;
    void OnEnable() override { CheckPurchaseStatus(); }
    void CheckPurchaseStatus();

    Ref<Node> remainPanel_;
    Ref<CDTimeView> clockTicker_;
};

}  // namespace frellow
