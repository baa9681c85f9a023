/*
 * Presents queued requests one after another, with a tap for each reward. Show queues a request
 * and starts PresentAll unless it is running; that coroutine reveals a reward, waits for OnClick
 * to set waitClick_, and goes on. isPresenting_ spans the whole queue, callbacks included, so a
 * Show from a callback is queued and picked up by the same loop.
 */
#include "economy/rewards/popup_receive_reward.h"

#include <optional>

#include "economy/catalogue/catalogue.h"
#include "economy/catalogue/resource_controller.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/records/ace_card_type.h"
#include "foundation/records/item_type.h"

namespace frellow {
namespace {

Tween PopIn(const Component& view) {
    constexpr float kPopSeconds = 0.25f;
    return TweenScale(view.GetNode().SetScale(0), 1, kPopSeconds).Ease(OutBack);
}

}  // namespace

void PopupReceiveReward::Show(const RewardItemData& rewardItemData, Action cb) {
    Show(std::vector{rewardItemData}, std::move(cb));
}

void PopupReceiveReward::Show(std::vector<RewardItemData> rewardItemDatas, Action cb, std::string title) {
    pendingPresentations_.push_back({std::move(rewardItemDatas), std::move(cb), std::move(title)});
    if (!isPresenting_) PresentAll();
}

// A task, since the popup hides between two requests.
Task<> PopupReceiveReward::PresentAll() {
    isPresenting_ = true;
    while (!pendingPresentations_.empty()) {
        // Moved out so that the coroutine owns it during the waits, when the queue may grow.
        const PendingPresentation request = std::move(pendingPresentations_.front());
        pendingPresentations_.pop_front();
        titleText_->SetText(request.Title.empty() ? LocalizationHelper::Get("you_received") : request.Title);
        Show();

        // No rewards means no tap: the popup closes at once and the callback still runs.
        for (const RewardItemData& reward : request.Rewards) {
            // Cleared before the pop-in: a tap during it counts, and ends the wait as soon as the
            // tween is done.
            waitClick_ = false;
            const Tween popIn = Reveal(reward);
            co_await popIn;
            psConfetti_->Play();
            while (!waitClick_) co_await NextFrame();
        }

        Hide();
        // Guarded, as an exception here would leave isPresenting_ set and later requests unshown.
        if (request.Callback) Guarded(request.Callback);
    }
    isPresenting_ = false;
}

Tween PopupReceiveReward::Reveal(const RewardItemData& reward) {
    const bool isAceSet = reward.itemType == ItemType::Ace_Card;
    rewardItemUi_->GetNode().SetActive(!isAceSet);
    aceCardPreviewUi_->GetNode().SetActive(isAceSet);
    if (!isAceSet) {
        rewardItemUi_->Load(reward, true);
        return PopIn(*rewardItemUi_);
    }

    const std::optional<AceCardType> set = ParseEnum<AceCardType>(reward.extendData);
    if (!set) return {};
    const RewardItemSpriteData* entry = ResourceController::Instance()->GetAceCardSpriteData(*set);
    aceCardPreviewUi_->Load(*set);
    // Without a catalogue entry the set's own enum name stands in.
    aceCardName_->SetText(
        LocalizationHelper::Format("ace_card_0_2", {entry ? LocalizationHelper::Get(entry->name) : NameOf(*set)}));
    return PopIn(*aceCardPreviewUi_);
}

void PopupReceiveReward::OnClick() {
    TrackPopupInteraction(PopupAction::kClaimed);
    waitClick_ = true;
}

void PopupReceiveReward::RunAnimShow() {
    PopIn(*rewardItemUi_);
    psConfetti_->Play();
}

}  // namespace frellow
