#pragma once

#include <string>
#include <vector>

#include "economy/catalogue/progress_reward_data.h"
#include "economy/catalogue/shop_data.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite.h"
#include "foundation/records/ace_card_type.h"
#include "foundation/records/item_type.h"
#include "foundation/records/reward_item_data.h"

namespace frellow {

class JsonArchive;

/// The picture of one kind of item, and the key of its name.
struct RewardItemSpriteData {
    ItemType itemType = ItemType::None;
    Sprite icon;
    std::string name;
};

/// One set of Aces.
struct AceCardRewardItemSpriteData : RewardItemSpriteData {
    AceCardType cardType = AceCardType::None;
    /// Spades, clubs, diamonds, hearts.
    std::vector<Sprite> aceCardSprites;
    /// The same Aces under a padlock, as the picker shows a set that cannot be had yet. Each has the name of its Ace in
    /// the atlas `aces_locked`, which only the picker reads.
    std::vector<Sprite> lockedSprites;
    /// The burst with which one of them lands on a foundation.
    ParticleStyle effect;
};

/// What one opening of a chest takes and gives.
struct ChestConfigData {
    int levelNeedToPass = 0;
    RewardItemData reward;
};

/// The picture of daily gems from one amount on.
struct DailyGemSpriteData {
    Sprite icon;
    int number = 0;
};

/// Everything that is drawn or priced from data, as "economy/catalogue.json" has it.
struct Catalogue {
    std::vector<RewardItemSpriteData> rewardItemSpriteDatas;
    std::vector<AceCardRewardItemSpriteData> aceCardRewardItemSpriteDatas;
    ProgressRewardData progressRewardData;

    ShopData shopData;
    std::vector<RewardItemData> bonusNoadForeverRewards;
    std::vector<RewardItemData> halloweenBundleRewards;

    std::vector<ChestConfigData> gemChestConfigDatas;
    std::vector<ChestConfigData> boosterChestConfigDatas;
    /// By ascending number.
    std::vector<DailyGemSpriteData> dailyGemSpriteData;

    Sprite hardStaminaIcon;
    /// The cards that lie about on the level map.
    std::vector<Sprite> mapCardSprites;
};

// These only read: a sprite does not know its name.
void Transfer(JsonArchive& json, ShopData& record);
void Transfer(JsonArchive& json, Catalogue& record);

}  // namespace frellow
