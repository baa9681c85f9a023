/*
 * Opens the shop popup and, at its first showing, fills its list with the catalogue's special
 * offers that can be sold. The other ways in go through the plain Show, so the rows exist before a
 * scroll to one is asked for.
 */
#include "economy/shop/popup_shop.h"

#include <algorithm>
#include <utility>

#include "economy/catalogue/resource_controller.h"
#include "economy/catalogue/shop_data.h"
#include "economy/table_pause.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/analytics_manager.h"

namespace frellow {
namespace {

bool IsOnSale(ShopPackId pack) {
    return GrantsAnything(pack) && (!IsTicketBundle(pack) || AdHelper::CanShowAdsTicket());
}

}  // namespace

void PopupShop::Show() {
    // The filter runs once: tickets becoming available later do not add their bundles to a list
    // already built.
    if (!std::exchange(inited_, true)) {
        // A copy, so that the erasing leaves the catalogue whole.
        ShopTabItemData packs = ResourceController::Instance()->shopData.specialOfferShopDatas;
        std::erase_if(packs.items, [](const ShopItemData& item) { return !IsOnSale(item.shopPackId); });
        shopTabController->Load(std::move(packs));
    }
    BasePopup::Show();
}

void PopupShop::Show(ShopType type) {
    Show();
    currentShopType = type;
}

void PopupShop::ShowAt(ShopPackId pack) {
    constexpr float kScrollDelay = 0.2f;
    Show();
    shopTabController->ScrollTo(pack, kScrollDelay);
}

void PopupShop::ShowTo(ShopPackId pack) {
    SetTablePaused(true);
    ShowAt(pack);
}

void PopupShop::OnDisable() {
    SetTablePaused(false);
}

void PopupShop::ActiveTestEventFiamPopup() {
    AnalyticsManager::LogEvent("manual_trigger_fiam");
}

int PopupShop::GetIndexShop(ShopType type) {
    // This order is not that of the enum: Gem is 4 there but 5 here, after RemoveScrews.
    constexpr ShopType kTabs[] = {ShopType::Offer, ShopType::Undo,         ShopType::Hole,
                                  ShopType::Skip,  ShopType::RemoveScrews, ShopType::Gem};
    const ShopType* tab = std::ranges::find(kTabs, type);
    return tab == std::end(kTabs) ? -1 : static_cast<int>(tab - kTabs);
}

}  // namespace frellow
