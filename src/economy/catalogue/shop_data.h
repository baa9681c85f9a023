#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "foundation/records/price_info.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/records/shop_pack_id.h"

namespace frellow {

/// One pack, which is one row of the shop.
struct ShopItemData {
    PriceInfo priceInfo;
    /// In the order in which they are shown.
    std::vector<RewardItemData> rewards;

    /// Keys of the string table.
    std::string name;
    std::string description;
    /// Whether the description names the amount of the first reward.
    bool addNumToDescription = false;

    ShopPackId shopPackId = ShopPackId::None;
    /// What the row's badge says; 0 hides it.
    float percentValue = 0;
    /// The seconds for which a VIP card lasts.
    int duration = 0;
    Sprite iconSprite;

    /// In the selected language. With `withAmount` the first reward's amount fills its placeholder, if it can.
    std::string Description(bool withAmount) const;
};

/// The packs of one list.
struct ShopTabItemData {
    std::vector<ShopItemData> items;
};

/// Every pack on sale.
struct ShopData {
    ShopTabItemData specialOfferShopDatas;
};

/// Whether buying the pack leaves the player with anything. No rule of the game looks at unlimited lives, so their pack
/// grants nothing and is sold nowhere, although a purchase of it still completes.
constexpr bool GrantsAnything(ShopPackId pack) {
    return pack != ShopPackId::unlimited_stamina_classic;
}

constexpr bool IsTicketBundle(ShopPackId pack) {
    return pack >= ShopPackId::small_skip_bundle && pack <= ShopPackId::huge_skip_bundle;
}

}  // namespace frellow
