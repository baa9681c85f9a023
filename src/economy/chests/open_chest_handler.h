#pragma once

#include <optional>
#include <vector>

#include "economy/chests/chest_slider.h"
#include "economy/rewards/reward_item_ui.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/async/routine.h"
#include "engine/graphics/image.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/save/save_data.h"

namespace frellow {

/// Takes the chest out of its bar, opens it, and lets the player claim what is in it.
class OpenChestHandler final : public Component {
public:
    /// The record is one of the save's, which holds one of each kind. The bar loses its chest and is hidden.
    void Load(const ChestData& chestData, ChestSlider& bar, RewardItemData reward, Action onComplete);

    /// Pays once for each Load.
    void ClaimNormal();

private:
    void Build() override;
    void ResetViews();
    void TakeChest(Node& icon);
    void SendAway(ChestSlider& bar);
    Routine Open();

    ChestType chestType_ = ChestType::None;
    std::optional<RewardItemData> rewardItemData_;
    Action onCompleteCallback_;
    RoutineHandle opening_;
    std::vector<Tween> tweens_;

    Ref<Animator> animator_;
    Ref<Image> openChestImage_;
    Ref<RewardItemUi> rewardItemUi_;
    Ref<Node> claimButtons_;
    Ref<FadeGroup> claimButtonCanvasGroup_;
    Ref<Node> particleReward_;
};

}  // namespace frellow
