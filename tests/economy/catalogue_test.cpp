/*
 * Checks the catalogue's tables for gaps and its lookups for their edges. The first test takes the
 * item types, ace sets and special offers through ExpectDrawnAndNamed, so a new entry without a
 * picture or words fails. The others ask for values beyond the lists and feed in shop data as
 * JSON.
 */
#include "economy/catalogue/catalogue.h"

#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "economy/catalogue/shop_data.h"
#include "economy/shop/iap_controller.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/records/ace_card_type.h"
#include "foundation/records/item_type.h"
#include "foundation/records/shop_pack_id.h"
#include "foundation/save/save_data.h"
#include "tests/economy/support/economy_test.h"

namespace frellow {
namespace {

using CatalogueTest = EconomyTest;

void ExpectDrawnAndNamed(const Sprite& icon, const std::string& key) {
    EXPECT_TRUE(icon) << key;
    // Words that come back equal to their key count as missing.
    EXPECT_NE(LocalizationHelper::Get(key), key);
}

TEST_F(CatalogueTest, HasAPictureAndWordsForEverything) {
    for (const ItemType type : ValuesOf<ItemType>()) {
        if (type == ItemType::None) continue;
        const RewardItemSpriteData* item = Wares().GetRewardSpriteData(type);
        ASSERT_TRUE(item) << NameOf(type);
        ExpectDrawnAndNamed(item->icon, item->name);
    }
    for (const AceCardType type : ValuesOf<AceCardType>()) {
        if (type == AceCardType::None) continue;
        const AceCardRewardItemSpriteData* set = Wares().GetAceCardSpriteData(type);
        ASSERT_TRUE(set) << NameOf(type);
        // Compares pointers: both lookups must lead to the same entry.
        EXPECT_EQ(set, Wares().GetRewardSpriteData(ItemType::Ace_Card, NameOf(type)));
        EXPECT_EQ(set->aceCardSprites.size(), 4u);
        EXPECT_EQ(set->lockedSprites.size(), 4u);
        for (const Sprite& face : set->aceCardSprites) ExpectDrawnAndNamed(face, set->name);
        for (const Sprite& face : set->lockedSprites) ExpectDrawnAndNamed(face, set->name);
        for (const Sprite& spark : set->effect.sprites) EXPECT_TRUE(spark) << set->name;
    }
    for (const ShopItemData& pack : Wares().shopData.specialOfferShopDatas.items) {
        ExpectDrawnAndNamed(pack.iconSprite, pack.name);
        ExpectDrawnAndNamed(pack.iconSprite, pack.description);
    }
}

TEST_F(CatalogueTest, LookupsStopAtTheEndsOfTheirLists) {
    // No gems at all still get the first picture, and 3 keeps it; 5 brings the pile.
    for (const auto& [gems, icon] :
         {std::pair{0, "icons/gem"}, {3, "icons/gem"}, {5, "icons/gem_pile"}, {12, "icons/gem_heap"}}) {
        EXPECT_EQ(Wares().GetDailyItemSprite(gems), Sprite::Named(icon)) << gems;
    }
    Wares().GenBoosterChestData();
    // Indexes outside the list are held at its ends: -1 gives the first chest, 99 the last.
    EXPECT_EQ(Wares().GetChestConfig({ChestType::BoosterChest, 0, -1}).levelNeedToPass, 10);
    EXPECT_EQ(Wares().GetChestConfig({ChestType::BoosterChest, 0, 99}).levelNeedToPass, 55);
}

TEST_F(CatalogueTest, PacksThatDoNotReadLeaveTheOldOnes) {
    // An array cannot be read as a pack id, so the whole input is dropped with one log line.
    Wares().BindShopDataFromJson(R"({"specialOfferShopDatas": {"items": [{"shopPackId": []}]}})");
    EXPECT_EQ(Logged("Parse shop data from json failed"), 1);
    EXPECT_TRUE(Wares().GetShopItemData(ShopPackId::gold_bundle));

    Wares().BindShopDataFromJson(
        R"({"specialOfferShopDatas": {"items": [{"shopPackId": 5, "name": "a"}, {"shopPackId": 5}]}})");
    // Data that reads replaces the old packs altogether, so the gold bundle is gone. Of two packs
    // with the id 5 the first is found, whose name is a.
    EXPECT_FALSE(Wares().GetShopItemData(ShopPackId::gold_bundle));
    EXPECT_EQ(Wares().GetShopItemDataFromIapId(IAPController::hint_bundle)->name, "a");
}

}  // namespace

}  // namespace frellow
