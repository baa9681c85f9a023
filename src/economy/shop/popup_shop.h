#pragma once

#include "economy/shop/shop_tab_controller.h"
#include "foundation/records/shop_pack_id.h"
#include "ui/popups/base_popup.h"

namespace frellow {

FRELLOW_ENUM(ShopType, None = -1, Offer, Undo, Hole, Skip, Gem, RemoveScrews, SmallSkipBundle, BigSkipBundle,
             HugeSkipBundle);

/// The shop: free gold, and then every pack of the catalogue. Its list is built at its first showing and kept.
/// Leaving it resumes the card table.
class PopupShop final : public BasePopup {
public:
    void Show() override;
    void Show(ShopType type);
    /// Shows it and scrolls to the pack.
    void ShowAt(ShopPackId pack);
    /// The same, and pauses the card table.
    void ShowTo(ShopPackId pack);

    static void ActiveTestEventFiamPopup();
    static bool HasSpecialOffer() { return true; }
    static void CheckToHideTabOffer() {}
    /// The place of a type among the tabs, or -1.
    static int GetIndexShop(ShopType type);

    Ref<ShopTabController> shopTabController;
    ShopType currentShopType = ShopType::None;

private:
    void Build() override;
    void OnDisable() override;

    bool inited_ = false;
};

/// Marks a button that shows a rewarded ad.
class RewardVideoButton final : public Component {};

}  // namespace frellow
