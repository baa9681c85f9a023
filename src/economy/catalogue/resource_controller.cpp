/*
 * Fills the catalogue from a bundled JSON file and answers lookups by linear search over its
 * lists. The lookups hand out pointers and references into those lists, so the editing tools at
 * the end, which refill or replace lists in memory, invalidate what was handed out before. Which
 * of two duplicates wins depends on the direction of the search.
 */
#include "economy/catalogue/resource_controller.h"

#include <algorithm>
#include <ranges>

#include "economy/shop/iap_controller.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/files/resources.h"
#include "foundation/config/config_records.h"
#include "foundation/core/json_archive.h"

namespace frellow {
namespace {

constexpr int kGeneratedChests = 10;

template <class Entries, class Key, class Projection>
auto* FindIn(Entries&& entries, const Key& key, Projection keyOf) {
    const auto entry = std::ranges::find(entries, key, keyOf);
    // The pointer leads to the element in the underlying list, so it stays good after a reversed
    // view passed in here is gone.
    return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace

void ResourceController::Build() {
    JsonArchive::Read(Resources::Read("economy/catalogue.json"), static_cast<Catalogue&>(*this));
}

// Of two entries for one item or set the later counts, but of two for one pack the earlier.

const RewardItemSpriteData* ResourceController::GetRewardSpriteData(ItemType type, std::string_view extendData) const {
    // A name that is no set falls through to the general Ace_Card entry. A set that parses but has
    // no entry gives null instead.
    if (type == ItemType::Ace_Card) {
        if (const auto set = ParseEnum<AceCardType>(extendData)) return GetAceCardSpriteData(*set);
    }
    return FindIn(std::views::reverse(rewardItemSpriteDatas), type, &RewardItemSpriteData::itemType);
}

const AceCardRewardItemSpriteData* ResourceController::GetAceCardSpriteData(AceCardType aceCardType) const {
    return FindIn(std::views::reverse(aceCardRewardItemSpriteDatas), aceCardType,
                  &AceCardRewardItemSpriteData::cardType);
}

const ShopItemData* ResourceController::GetShopItemData(ShopPackId packId) const {
    return FindIn(shopData.specialOfferShopDatas.items, packId, &ShopItemData::shopPackId);
}

const ShopItemData* ResourceController::GetShopItemDataFromIapId(std::string_view productId) const {
    // Product ids are not stored in the packs, so each pack's id is worked out from its shopPackId
    // during the search.
    return FindIn(shopData.specialOfferShopDatas.items, productId,
                  [](const ShopItemData& item) { return IAPController::GetIapPackId(item.shopPackId); });
}

Sprite ResourceController::GetDailyItemSprite(int num) const {
    // Searching from the back finds the highest number reached, provided the numbers ascend. With
    // 1, 5 and 10, a num of 7 gives the icon of 5, and a num of 0 falls back to the first.
    for (const DailyGemSpriteData& entry : std::views::reverse(dailyGemSpriteData)) {
        if (entry.number <= num) return entry.icon;
    }
    return dailyGemSpriteData.at(0).icon;
}

const ChestConfigData& ResourceController::GetChestConfig(const ChestData& chestData) const {
    const auto& list = chestData.chestType == ChestType::GemChest ? gemChestConfigDatas : boosterChestConfigDatas;
    // The counter picks the entry, and the last one repeats: with 3 entries, counters 0, 1, 2 and
    // 7 give entries 0, 1, 2 and 2. For an empty list the index becomes 0, and at() throws.
    return list.at(std::max(0, std::min(chestData.openedCounter, static_cast<int>(list.size()) - 1)));
}

void ResourceController::AddRewardSpriteData() {
    rewardItemSpriteDatas.clear();
    for (const ItemType type : ValuesOf<ItemType>()) {
        if (type != ItemType::None) rewardItemSpriteDatas.push_back({type});
    }
}

void ResourceController::GenGemChestData() {
    gemChestConfigDatas.assign(kGeneratedChests, {.levelNeedToPass = 1, .reward = {ItemType::Gem, 5}});
}

void ResourceController::GenBoosterChestData() {
    constexpr int kFirstLevels = 10;
    constexpr int kMoreLevels = 5;
    boosterChestConfigDatas.clear();
    for (int index = 0; index < kGeneratedChests; ++index) {
        // The required levels run 10, 15, 20 and so on up to 55 for the tenth chest.
        boosterChestConfigDatas.push_back({kFirstLevels + index * kMoreLevels, {ItemType::Undo_Booster, 1}});
    }
}

void ResourceController::BindShopDataFromJson(std::string_view json) {
    if (json.empty()) return;
    try {
        // Falls back to the present packs when the parse gives no value. If it throws, the
        // assignment is never reached, so they also survive that.
        shopData = ParseJson<ShopData>(json).value_or(shopData);
    } catch (const JsonError& error) {
        Log::Error("Parse shop data from json failed, {0}", error.what());
    }
}

void ResourceController::Test() const {
    Log::Error("{}", JsonArchive::Write(progressRewardData.progressRewardElementList));
}

}  // namespace frellow
