#pragma once

#include <deque>
#include <string>
#include <vector>

#include "economy/rewards/reward_item_ui.h"
#include "economy/skins/ace_card_preview_ui.h"
#include "engine/async/task.h"
#include "engine/graphics/particles.h"
#include "foundation/records/reward_item_data.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Shows what the player has just been given, one reward for each tap. It grants nothing. Requests that arrive while
/// it is busy wait their turn.
class PopupReceiveReward final : public BasePopup {
public:
    using BasePopup::Show;
    /// `cb` runs after the last reward has been tapped away: wrap one that uses a node or component in Owned.
    /// The title is already localized; without one it says "You received".
    void Show(std::vector<RewardItemData> rewardItemDatas, Action cb = {}, std::string title = {});
    void Show(const RewardItemData& rewardItemData, Action cb = {});

    void OnClick();
    /// Pops the reward's view in once more.
    void RunAnimShow();

private:
    struct PendingPresentation {
        std::vector<RewardItemData> Rewards;
        Action Callback;
        std::string Title;
    };

    void Build() override;
    Task<> PresentAll();
    Tween Reveal(const RewardItemData& reward);

    std::deque<PendingPresentation> pendingPresentations_;
    bool isPresenting_ = false;
    bool waitClick_ = false;

    Ref<Label> titleText_;
    Ref<RewardItemUi> rewardItemUi_;
    Ref<AceCardPreviewUi> aceCardPreviewUi_;
    Ref<Label> aceCardName_;
    Ref<Particles> psConfetti_;
};

}  // namespace frellow
