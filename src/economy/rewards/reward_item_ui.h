#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/text/text_style.h"
#include "foundation/records/item_type.h"
#include "foundation/records/reward_item_data.h"
#include "ui/theme.h"

namespace frellow {

/// Shows one reward: its picture, its amount and, if asked, its name beneath them.
class RewardItemUi final : public Component {
public:
    /// The name hangs below a square of this size.
    explicit RewardItemUi(float size = 180, const TextStyle& nameStyle = Styles::kDetail)
        : size_(size), nameStyle_(nameStyle) {}

    void Load(const RewardItemData& rewardItemData, bool showName);
    /// Leaves the amount as it is.
    void Load(ItemType itemType, bool showName, std::string_view extendData = {});

    Ref<Image> iconImage;
    Ref<Label> nameText;
    Ref<Label> quantityText;
    std::string prefixQuantity = "+";
    std::string afterFixQuantity;

private:
    void Build() override;
    void ShowReward(const RewardItemData& reward, bool showName);
    void ShowItem(ItemType itemType, bool showName, std::string_view extendData);

    float size_;
    TextStyle nameStyle_;
    /// Repeats the last load, for a new language.
    Action refresh_;
};

/// A row with one view for each reward. Names need room beneath it, which the row includes.
Node& AddRewardRow(Node& parent, const std::vector<RewardItemData>& rewards, float size, bool showNames);

}  // namespace frellow
