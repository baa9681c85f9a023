/*
 * Draws a pack's picture above a row of slots, one for each entry of its contents. Build records
 * which label belongs to which item type, and Init later uses that record to write the amounts, so
 * it has to run after Build.
 */
#include "economy/packs/item_offer_pack.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/catalogue/resource_controller.h"
#include "ui/kit/kit.h"

namespace frellow {

bool ItemOfferPack::Exists(ShopPackId pack) {
    // The range relies on the order of the enum: a pack added between the two ends counts as
    // having a picture unless it is excluded here.
    return pack >= ShopPackId::no_ads_forever && pack <= ShopPackId::three_of_a_kind_bundle &&
           pack != ShopPackId::unlimited_stamina_classic;
}

void ItemOfferPack::Build() {
    Node& column = GetNode();
    auto& layout = column.Add<StackLayout>(StackLayout::Axis::Column, Metrics::kGap);
    layout.fitsWidth = true;
    layout.fitsHeight = true;
    // The picture is found by the pack's enum name, so renaming the value changes the path.
    Kit::AddHeroIcon(column, "packs/" + NameOf(pack_), 300);

    Node& row = Kit::AddRow(column, "Contents");
    for (const RewardItemData& item : contents_) {
        const Kit::Reward place = Kit::AddReward(Kit::AddInset(row, "Slot", Vec2(176)), {}, {}, 150);
        if (const auto* entry = ResourceController::Instance()->GetRewardSpriteData(item.itemType))
            place.icon.sprite = entry->icon;
        textConfigs.push_back({item.itemType, place.amount});
    }
}

void ItemOfferPack::Init(const std::vector<RewardItemData>& rewards) {
    for (const TextOfferPackConfig& config : textConfigs) {
        const auto reward = std::ranges::find(rewards, config.itemType, &RewardItemData::itemType);
        // An amount of 100 is written as "+100".
        if (reward != rewards.end()) config.text->SetText(fmt::format("+{0}", reward->value));
    }
}

}  // namespace frellow
