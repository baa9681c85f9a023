#pragma once

#include <vector>

#include "economy/catalogue/shop_data.h"
#include "economy/shop/shop_row_item_ui.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/scroll_view.h"
#include "foundation/records/shop_pack_id.h"

namespace frellow {

/// A scrolling list of packs, which fills its node.
class ShopTabController : public Component {
public:
    /// The rows are made once; later lists are ignored.
    virtual void Load(ShopTabItemData data);
    void Reload();

    /// After `delay` seconds, glides from the top to the last row of this pack, if there is one.
    void ScrollTo(ShopPackId pack, float delay);
    /// 1 is the top and 0 the bottom.
    void SetNormalize(float position) { scrollRect->SetScrollFraction(1 - position); }

    Ref<ScrollView> scrollRect;
    std::vector<Ref<ShopRowItemUi>> shopRows;

protected:
    void Build() override;
    virtual void Init();
    virtual void OnBuySuccess(const ShopItemData&) {}

private:
    void GlideTo(ShopPackId pack);

    ShopTabItemData shopItemData_;
    bool inited_ = false;
    Tween scrolling_;
};

/// The shop's list, which leaves out the removals of ads that the player has no use for.
class OfferShopTabController final : public ShopTabController {
public:
    static bool IsOldPack(ShopPackId pack) { return pack == ShopPackId::no_ads_forever; }

    void Load(ShopTabItemData data) override;

private:
    void OnEnable() override { CheckRows(); }
    void OnBuySuccess(const ShopItemData&) override { CheckRows(); }
    void CheckRows();
};

}  // namespace frellow
