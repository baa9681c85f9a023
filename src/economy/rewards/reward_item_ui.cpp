/*
 * Fills a reward's view from the catalogue and refills it when the language changes. Each Load
 * stores itself as refresh_ and runs it, so the binding made in Build repeats only the latest one.
 * ShowItem sets the picture and the plain name; ShowReward builds on it and then adapts name,
 * amount or picture to the type.
 */
#include "economy/rewards/reward_item_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/catalogue/catalogue.h"
#include "economy/catalogue/resource_controller.h"
#include "engine/core/strings.h"
#include "foundation/core/fb_utils.h"
#include "foundation/locale/locale_refresh_binder.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/records/ace_card_type.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

// The height kept for a name, in lines; Build and AddRewardRow have to agree on it.
constexpr float kNameLines = 2.5f;

bool HasNoAmount(ItemType type) {
    constexpr ItemType kTypes[] = {ItemType::NoAdsForever, ItemType::Daily_Gem, ItemType::Unlimited_Stamina,
                                   ItemType::NoAds_Duration};
    return std::ranges::count(kTypes, type) > 0;
}

}  // namespace

void RewardItemUi::Build() {
    const Kit::Reward reward = Kit::AddReward(GetNode().SetSize(Vec2(size_)), {}, {}, size_);
    iconImage = reward.icon;
    quantityText = reward.amount;

    nameText = Kit::AddLabel(GetNode(), "Name", {}, nameStyle_.Wrapped().Aligned(Anchor::kTop));
    // At size 180 and text size 32 this is 207 by 80; at size 100 the text's 160 outweighs 115.
    const Vec2 room{std::max(size_ * 1.15f, nameStyle_.size * 5), nameStyle_.size * kNameLines};
    nameText->GetNode().SetPivot(Anchor::kTop).Place({0, -size_ * 0.05f}, room, Anchor::kBottom);

    // A change of language can come before the first Load, when refresh_ is still empty.
    LocalizeRefreshExtensions::LocalizeRefresh(*this, [this] {
        if (refresh_) refresh_();
    });
}

void RewardItemUi::Load(const RewardItemData& rewardItemData, bool showName) {
    refresh_ = [this, rewardItemData, showName] { ShowReward(rewardItemData, showName); };
    refresh_();
}

void RewardItemUi::Load(ItemType itemType, bool showName, std::string_view extendData) {
    // The text is copied into a string, since refresh_ outlives the caller's view of it.
    refresh_ = [this, itemType, showName, extra = std::string(extendData)] { ShowItem(itemType, showName, extra); };
    refresh_();
}

void RewardItemUi::ShowItem(ItemType itemType, bool showName, std::string_view extendData) {
    // Without an entry the earlier picture and name stay.
    if (const auto* entry = ResourceController::Instance()->GetRewardSpriteData(itemType, extendData)) {
        iconImage->sprite = entry->icon;
        nameText->SetText(LocalizationHelper::Get(entry->name));
    }
    nameText->GetNode().SetActive(showName);
}

void RewardItemUi::ShowReward(const RewardItemData& reward, bool showName) {
    ShowItem(reward.itemType, showName, reward.extendData);
    // Clears what an earlier load left, as some types set no amount.
    quantityText->SetText({});
    quantityText->GetNode().SetActive(!HasNoAmount(reward.itemType));

    const ResourceController& catalogue = *ResourceController::Instance();
    const RewardItemSpriteData* entry = catalogue.GetRewardSpriteData(reward.itemType, reward.extendData);
    const std::string name = entry ? LocalizationHelper::Get(entry->name) : "";
    switch (reward.itemType) {
        case ItemType::NoAdsForever: break;
        case ItemType::Ace_Card:
            if (ParseEnum<AceCardType>(reward.extendData))
                nameText->SetText(LocalizationHelper::Format("ace_card_0", {name}));
            break;
        // extendData is read as seconds here; if it does not parse, the catalogue's name stays.
        case ItemType::Unlimited_Stamina_Classic:
            if (const auto seconds = Strings::ParseInt(reward.extendData))
                nameText->SetText(FBUtils::GetTimeDurationText(*seconds));
            break;
        case ItemType::Daily_Gem:
            // A value of 3 and the name "Gem" give "3 Gem"; the value also picks the picture.
            nameText->SetText(fmt::format("{0} {1}", reward.value, name));
            iconImage->sprite = catalogue.GetDailyItemSprite(reward.value);
            break;
        // A value of 5 reads "+5" with the default prefix. Both affixes are read at each load, so
        // set them before Load.
        default: quantityText->SetText(fmt::format("{0}{1}{2}", prefixQuantity, reward.value, afterFixQuantity));
    }
}

Node& AddRewardRow(Node& parent, const std::vector<RewardItemData>& rewards, float size, bool showNames) {
    const TextStyle nameStyle = Styles::kDetail.Sized(32);
    Node& row = Kit::AddRow(parent, "Rewards", size * 0.25f);
    // Names hang below the squares, outside the items' own height: 32 * 2.5 = 80.
    if (showNames) row.Get<StackLayout>()->padding.bottom = nameStyle.size * kNameLines;
    for (const RewardItemData& reward : rewards)
        row.Spawn<RewardItemUi>("Item", size, nameStyle).Load(reward, showNames);
    return row;
}

}  // namespace frellow
