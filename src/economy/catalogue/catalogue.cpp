/*
 * Reads the catalogue's JSON into records. The Transfer for Catalogue is the entry point, and each
 * nested record has its own Transfer that names its fields. Sprites are stored in the data as
 * names and looked up while reading, which is why the three field helpers exist and why the result
 * cannot be written back.
 */
#include "economy/catalogue/catalogue.h"

#include <string_view>

#include "foundation/config/config_records.h"
#include "foundation/core/json_archive.h"
#include "foundation/records/price_info.h"
#include "solitaire/looks/card_sprite_manager.h"

namespace frellow {
namespace {

void SpriteField(JsonArchive& json, const char* name, Sprite& sprite) {
    // Without the field the sprite keeps the value it had.
    if (std::string spriteName; json.Field(name, spriteName)) sprite = Sprite::Named(spriteName);
}

void SpritesField(JsonArchive& json, const char* name, std::vector<Sprite>& sprites,
                  Sprite (*lookUp)(std::string_view) = &Sprite::Named) {
    std::vector<std::string> names;
    json.Field(name, names);
    // Appends without clearing, unlike ColorsField, so the caller should pass an empty list.
    for (const std::string& spriteName : names) sprites.push_back(lookUp(spriteName));
}

/// Colours are written "#rrggbb".
void ColorsField(JsonArchive& json, const char* name, std::vector<Color>& colors) {
    constexpr int kHexadecimal = 16;
    std::vector<std::string> texts;
    if (!json.Field(name, texts)) return;
    // Cleared only once the field is known to be there; without it the present colours stay.
    colors.clear();
    for (const std::string& text : texts)
        colors.push_back(Color::Hex(std::stoul(text.substr(1), nullptr, kHexadecimal)));
}

/// The motion that the bursts of all the sets share.
ParticleStyle AceBurst() {
    // Carries no sprites or colours; those differ from set to set and are added by the Transfer
    // for Aces.
    return {.burst = 18,
            .area = {90, 130},
            .lifetime = {0.55f, 0.95f},
            .speed = {220, 520},
            .size = {30, 62},
            .spin = {-220, 220},
            .gravity = {0, -260},
            .drag = 0.9f,
            .endScale = 0.4f};
}

}  // namespace

static void Transfer(JsonArchive& json, PriceInfo& record) {
    json.Field("currency", record.currency);
    json.Field("price", record.price);
}

static void Transfer(JsonArchive& json, ShopItemData& record) {
    json.Field("shopPackId", record.shopPackId);
    json.Field("priceInfo", record.priceInfo);
    json.Field("rewards", record.rewards);
    json.Field("name", record.name);
    json.Field("description", record.description);
    json.Field("addNumToDescription", record.addNumToDescription);
    json.Field("percentValue", record.percentValue);
    json.Field("duration", record.duration);
    SpriteField(json, "iconSprite", record.iconSprite);
}

static void Transfer(JsonArchive& json, ShopTabItemData& record) {
    json.Field("items", record.items);
}

void Transfer(JsonArchive& json, ShopData& record) {
    json.Field("specialOfferShopDatas", record.specialOfferShopDatas);
}

static void Transfer(JsonArchive& json, RewardItemSpriteData& record) {
    json.Field("itemType", record.itemType);
    json.Field("name", record.name);
    SpriteField(json, "icon", record.icon);
}

/// "aces/cat_spades" is drawn locked as "aces_locked/cat_spades".
static std::string LockedAce(std::string_view ace) {
    // A name without a slash also works: find gives npos, adding one wraps it to 0, and the whole
    // name is kept.
    return "aces_locked/" + std::string(ace.substr(ace.find('/') + 1));
}

static void Transfer(JsonArchive& json, AceCardRewardItemSpriteData& record) {
    record.itemType = ItemType::Ace_Card;
    // The cast selects the overload for the base record. Without it this function would call
    // itself without end.
    Transfer(json, static_cast<RewardItemSpriteData&>(record));
    json.Field("cardType", record.cardType);
    std::vector<std::string> aces;
    json.Field("aceCardSprites", aces);
    // Both lists grow in step, so an index means the same Ace in each. The data must keep the
    // order of suits, as nothing here checks it.
    for (const std::string& ace : aces) {
        record.aceCardSprites.push_back(Sprite::Named(ace));
        record.lockedSprites.push_back(Sprite::Named(LockedAce(ace)));
    }

    // Has to come before the two fields below, since assigning the whole style would wipe out the
    // set's own sprites and colours.
    record.effect = AceBurst();
    SpritesField(json, "effectSprites", record.effect.sprites);
    ColorsField(json, "effectColors", record.effect.colors);
}

static void Transfer(JsonArchive& json, ChestConfigData& record) {
    json.Field("levelNeedToPass", record.levelNeedToPass);
    json.Field("reward", record.reward);
}

static void Transfer(JsonArchive& json, DailyGemSpriteData& record) {
    json.Field("number", record.number);
    SpriteField(json, "icon", record.icon);
}

void Transfer(JsonArchive& json, Catalogue& record) {
    json.Field("rewardItemSpriteDatas", record.rewardItemSpriteDatas);
    json.Field("aceCardRewardItemSpriteDatas", record.aceCardRewardItemSpriteDatas);
    // The milestones go through a temporary list, because progressRewardData takes them by its own
    // update. Without the field it is left untouched.
    if (std::vector<ProgressRewardElement> milestones; json.Field("progressRewardData", milestones)) {
        record.progressRewardData.UpdateFromJson(std::move(milestones));
    }
    json.Field("shopData", record.shopData);
    json.Field("bonusNoadForeverRewards", record.bonusNoadForeverRewards);
    json.Field("halloweenBundleRewards", record.halloweenBundleRewards);
    json.Field("gemChestConfigDatas", record.gemChestConfigDatas);
    json.Field("boosterChestConfigDatas", record.boosterChestConfigDatas);
    // Nothing here sorts the list, so the data itself must be in ascending order of number.
    json.Field("dailyGemSpriteData", record.dailyGemSpriteData);
    SpriteField(json, "hardStaminaIcon", record.hardStaminaIcon);
    // These are playing cards, so their names are looked up by the card sprite manager instead of
    // Sprite::Named.
    SpritesField(json, "mapCardSprites", record.mapCardSprites, &Solitaire::CardSpriteManager::PictureNamed);
}

}  // namespace frellow
