/*
 * Gives three kinds of pack a row of their own: the lasting removal of ads with its bonus, ticket
 * bundles with their number, and VIP cards with the time left. Each builds and loads the plain row
 * first, because the additions hang on its parts and on the item that it stores.
 */
#include "economy/shop/special_rows.h"

#include <fmt/format.h>

#include "economy/catalogue/resource_controller.h"
#include "economy/rewards/popup_receive_reward.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/vip_card_data.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void ShopRowItemNoAds::Build() {
    constexpr int kBonusPlaces = 4;
    constexpr float kLift = 44;
    constexpr float kExtraHeight = 56;
    ShopRowItemUi::Build();
    // The extra height and the raised texts make room for the bonus under the description.
    GetNode().SetSize(kShopRowSize + Vec2(0, kExtraHeight));

    Node& name = nameText_->GetNode();
    name.SetOffset(name.Offset() + Vec2(0, kLift));
    descriptionText_->GetNode().Place({name.Offset().x, 32}, {name.Size().x, 44});

    Node& bonus = Kit::AddRow(GetNode(), "Bonus", 30).SetPivot(Anchor::kLeft).SetOffset({name.Offset().x, -48});
    // The places are made once, before the bonus is known; Load then shows as many as it needs.
    for (int place = 0; place < kBonusPlaces; ++place) {
        RewardItemUi& view = bonus.Spawn<RewardItemUi>("Item", 84.0f);
        view.quantityText->SetStyle(Styles::Outlined(34, Palette::kInk));
        view.quantityText->GetNode().SetSize({112, 48});
        rewardsUi_.emplace_back(view);
    }
}

void ShopRowItemNoAds::Load(const ShopItemData& item, BoughtAction onBuySuccess) {
    ShopRowItemUi::Load(item, std::move(onBuySuccess));
    const std::vector<RewardItemData>& bonus = ResourceController::Instance()->bonusNoadForeverRewards;
    for (std::size_t index = 0; index < rewardsUi_.size(); ++index) {
        // With two bonus rewards the last two places are hidden. The index is tested again before
        // the read, since there can be fewer rewards than places.
        rewardsUi_[index]->GetNode().SetActive(index < bonus.size());
        if (index < bonus.size()) rewardsUi_[index]->Load(bonus[index], false);
    }
}

// Replaces the plain row's granting instead of adding to it: this only reports the purchase and
// gives the reward popup one joined list to show.
void ShopRowItemNoAds::OnBuySuccess() {
    ReportBought();
    std::vector<RewardItemData> granted = ResourceController::Instance()->bonusNoadForeverRewards;
    // The pack's rewards go in front in reverse order: A and B with a bonus of C and D are shown
    // as B, A, C, D. The list is a copy, so the catalogue's bonus stays as it was.
    granted.insert(granted.begin(), Item().rewards.rbegin(), Item().rewards.rend());
    TopCanvas::Instance()->popupReceiveReward().Show(std::move(granted));
}

void ShopRowItemUIAdsSkip::Build() {
    ShopRowItemUi::Build();
    // A child of the picture, so the number stays on it wherever the picture is placed.
    valueText_ = Kit::AddLabel(icon_->GetNode(), "Value", {}, Styles::Outlined(46, Palette::kPurpleRim));
    valueText_->GetNode().Place({0, 18}, {160, 60}, Anchor::kBottom);
}

void ShopRowItemUIAdsSkip::Load(const ShopItemData& item, BoughtAction onBuySuccess) {
    ShopRowItemUi::Load(item, std::move(onBuySuccess));
    // Guards the call to front below, which needs at least one reward. A first reward of 10 is
    // shown as "+10".
    const bool hasTickets = IsTicketBundle(item.shopPackId) && !item.rewards.empty();
    valueText_->GetNode().SetActive(hasTickets);
    if (hasTickets) valueText_->SetText(fmt::format("+{0}", item.rewards.front().value));
}

void VipCardShopRow::Build() {
    ShopRowItemUi::Build();
    icon_->sprite = Sprite::Named("icons/vip");

    Node& time = AddShopRowClock(GetNode()).GetNode();
    // Kept so that the timer icon and the panel come and go with the time.
    remainPanel_ = time.Parent();
    clockTicker_ = time.Add<CDTimeView>();
    clockTicker_->originColor = Palette::kInk;
    clockTicker_->PlayAnimAlert = false;
    clockTicker_->NumberOnly = true;
}

void VipCardShopRow::Load(const ShopItemData& item, BoughtAction onBuySuccess) {
    ShopRowItemUi::Load(item, std::move(onBuySuccess));
    CheckPurchaseStatus();
}

void VipCardShopRow::OnBuySuccess() {
    ShopRowItemUi::OnBuySuccess();
    // Checked after the grant, so that a card held by then replaces the price at once.
    CheckPurchaseStatus();
}

// The button and the clock sit in the same spot, so exactly one of them is active: the clock if
// the save has a card for this pack, otherwise the button.
void VipCardShopRow::CheckPurchaseStatus() {
    const VipCardDataElement* card = SaveController::Instance()->GetPurchasedVipCardData(Item().shopPackId);
    remainPanel_->SetActive(card != nullptr);
    shopBuyButton_->GetNode().SetActive(card == nullptr);
    // Without a card there is no end date to count down to.
    if (!card) return;
    clockTicker_->Load(card->ExpiredDate, {});
    clockTicker_->Play();
}

}  // namespace frellow
