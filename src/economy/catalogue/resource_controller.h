#pragma once

#include <string_view>

#include "economy/catalogue/catalogue.h"
#include "economy/catalogue/shop_data.h"
#include "engine/graphics/sprite.h"
#include "foundation/core/singleton.h"
#include "foundation/records/ace_card_type.h"
#include "foundation/records/item_type.h"
#include "foundation/records/shop_pack_id.h"
#include "foundation/save/save_data.h"

namespace frellow {

/// Holds the catalogue for the whole run and looks things up in it. A lookup gives null when there is no such entry;
/// what it gives is valid until that list changes.
class ResourceController final : public Singleton<ResourceController>, public Catalogue {
public:
    /// For Ace_Card with the name of a set, the entry of that set.
    const RewardItemSpriteData* GetRewardSpriteData(ItemType type, std::string_view extendData = {}) const;
    const AceCardRewardItemSpriteData* GetAceCardSpriteData(AceCardType aceCardType) const;

    const ShopItemData* GetShopItemData(ShopPackId packId) const;
    const ShopItemData* GetShopItemDataFromIapId(std::string_view productId) const;

    /// These throw when their list is empty.
    Sprite GetDailyItemSprite(int num) const;
    const ChestConfigData& GetChestConfig(const ChestData& chestData) const;

    // Tools for whoever edits the catalogue

    /// Starts the item list anew, with one blank entry for each type.
    void AddRewardSpriteData();
    void GenGemChestData();
    void GenBoosterChestData();
    /// Text that is empty or does not read leaves the packs as they are.
    void BindShopDataFromJson(std::string_view json);
    /// Logs the milestones of the Ace sets.
    void Test() const;

private:
    void Build() override;
};

}  // namespace frellow
