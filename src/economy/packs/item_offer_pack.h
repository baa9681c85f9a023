#pragma once

#include <vector>

#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "foundation/records/item_type.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/records/shop_pack_id.h"

namespace frellow {

/// Where the amount of one of a pack's items is written.
struct TextOfferPackConfig {
    ItemType itemType = ItemType::None;
    Ref<Label> text;
};

/// The picture of one pack in its offer, over the items that it holds.
class ItemOfferPack final : public Component {
public:
    /// Whether the pack has such a picture.
    static bool Exists(ShopPackId pack);

    /// It gets a place for each kind of item among `contents`.
    ItemOfferPack(ShopPackId pack, std::vector<RewardItemData> contents)
        : pack_(pack), contents_(std::move(contents)) {}

    /// Writes the amounts. An item that is not among the rewards keeps its text.
    void Init(const std::vector<RewardItemData>& rewards);

    std::vector<TextOfferPackConfig> textConfigs;

private:
    void Build() override;

    ShopPackId pack_;
    std::vector<RewardItemData> contents_;
};

}  // namespace frellow
