/*
 * Plays the opening of a chest and pays out its reward on a tap. Load resets the views, moves the
 * icon from the bar to the middle, shrinks the bar away and starts the Open routine, which reveals
 * the reward and then the claim button. ClaimNormal ends the sequence by updating the save and
 * granting the reward. Load's first steps stop whatever an earlier Load left running.
 */
#include "economy/chests/open_chest_handler.h"

#include <utility>

#include "economy/rewards/grants.h"
#include "foundation/save/save_controller.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

constexpr float kChestSize = 300;
// Shared by TakeChest and Open, so that the open chest appears just as the travelling icon arrives
// and is destroyed.
constexpr float kTravelSeconds = 0.8f;
constexpr float kBarLeavesSeconds = 0.5f;
constexpr float kButtonGrowsSeconds = 0.7f;
constexpr float kAdmireSeconds = 1;
constexpr float kButtonFadesSeconds = 0.5f;

}  // namespace

void OpenChestHandler::Build() {
    Node& node = GetNode().SetSize({Metrics::kContentWidth, 760});
    particleReward_ = Kit::AddSunRays(node, 760, Palette::kGold.WithAlpha(0.6f)).GetNode();
    openChestImage_ = Kit::AddIcon(node, "icons/chest_open", kChestSize);
    rewardItemUi_ = node.Spawn<RewardItemUi>("Item");

    claimButtons_ = node.AddChild("ClaimButtons").Place({0, -290}, Metrics::kButton);
    claimButtonCanvasGroup_ = claimButtons_->Add<FadeGroup>();
    Kit::AddButton(*claimButtons_, "Claim", "claim").clicked.Connect(*this, &OpenChestHandler::ClaimNormal);

    Node& chest = openChestImage_->GetNode();
    Node& reward = rewardItemUi_->GetNode();
    animator_ = node.Add<Animator>();
    animator_->AddClip("Idle", Clip().Scale(chest, {{0, Vec3(1)}}));
    animator_->AddClip("Open", Clip(0.6f)
                                   .Event(0, reward, [&reward] { reward.SetActive(true); })
                                   .Scale(chest, {{0, Vec3(0.8f)}, {0.3f, Vec3(1), OutBack}})
                                   .Scale(reward, {{0, Vec3(0)}, {0.6f, Vec3(1), OutBack}})
                                   .LocalPosition(reward, {{0, Vec3(0)}, {0.6f, Vec3(0, 250, 0), OutCubic}}));
    ResetViews();
}

void OpenChestHandler::ResetViews() {
    openChestImage_->GetNode().SetActive(false);
    rewardItemUi_->GetNode().SetActive(false);
    claimButtons_->SetActive(false);
    particleReward_->SetActive(false);
    animator_->SetTrigger("Idle");
}

void OpenChestHandler::Load(const ChestData& chestData, ChestSlider& bar, RewardItemData reward, Action onComplete) {
    // The routine stops before the tweens are killed, since it is what adds further tweens to the
    // list.
    opening_.Stop();
    for (Tween& tween : std::exchange(tweens_, {})) tween.Kill();

    chestType_ = chestData.chestType;
    onCompleteCallback_ = std::move(onComplete);
    // Must come before the move below, which empties the local reward.
    rewardItemUi_->Load(reward, false);
    rewardItemData_ = std::move(reward);
    openChestImage_->sprite = ChestSprite(chestType_, true);
    ResetViews();

    // The icon has to leave the bar before SendAway, or it would shrink and fade along with it.
    if (bar.chestIcon) TakeChest(bar.chestIcon->GetNode());
    SendAway(bar);
    opening_ = Start(Open());
}

void OpenChestHandler::TakeChest(Node& icon) {
    // Straightens an icon caught in mid-shake and ends the pulse from ChestSlider::Load, which
    // would fight the scaling below.
    icon.SetParent(&GetNode()).SetSiblingIndex(0).SetAngle(0).KillTweens();
    // An icon 130 wide is scaled by 300 / 130, about 2.3. This tween and the next are not kept in
    // tweens_, so another Load does not stop the icon from arriving and destroying itself.
    TweenScale(icon, kChestSize / icon.Size().x, kTravelSeconds).Ease(InOutQuart);
    TweenLocalPosition(icon, {}, kTravelSeconds).Ease(InOutQuart).OnComplete(icon, [&icon] { icon.Destroy(); });
}

void OpenChestHandler::SendAway(ChestSlider& bar) {
    Node& node = bar.GetNode();
    tweens_.push_back(Sequence(*this)
                          .Append(TweenScale(node, 0, kBarLeavesSeconds))
                          .Join(TweenSize(node, {}, kBarLeavesSeconds))
                          .Join(Fade(*bar.canvasGroup, 0, kBarLeavesSeconds))
                          .OnComplete(node, [&node] { node.SetActive(false); }));
}

Routine OpenChestHandler::Open() {
    // The button grows unseen and ignores taps until the fade at the end. At normal speed the
    // chest opens at 0.8 seconds, taps count from 1.8, and the button is fully visible at 2.3.
    claimButtonCanvasGroup_->alpha = 0;
    claimButtonCanvasGroup_->blocksRaycasts = false;
    claimButtons_->SetActive(true).SetSize({}).SetScale(0);
    tweens_.push_back(TweenScale(*claimButtons_, 1, kButtonGrowsSeconds));
    tweens_.push_back(TweenSize(*claimButtons_, Metrics::kButton, kButtonGrowsSeconds));
    co_await Seconds(kTravelSeconds);

    openChestImage_->GetNode().SetActive(true);
    animator_->SetTrigger("Open");
    co_await RealSeconds(kAdmireSeconds);

    claimButtonCanvasGroup_->blocksRaycasts = true;
    tweens_.push_back(Fade(*claimButtonCanvasGroup_, 1, kButtonFadesSeconds));
    particleReward_->SetActive(true);
}

void OpenChestHandler::ClaimNormal() {
    // Taking the reward out makes a second tap find nothing and return, so a double tap cannot pay
    // twice.
    const std::optional<RewardItemData> reward = std::exchange(rewardItemData_, std::nullopt);
    if (!reward) return;
    // Load keeps only the kind of chest and no reference to the record, so the record is looked up
    // again here.
    for (ChestData& chest : PlayerSave().chestDatas) {
        if (chest.chestType == chestType_) chest.OnReceived();
    }
    GrantAndShowRewards({*reward}, std::exchange(onCompleteCallback_, {}));
}

}  // namespace frellow
