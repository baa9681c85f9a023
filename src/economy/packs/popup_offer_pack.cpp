/*
 * Presents one pack with its title, description, price and picture, and sells it through the
 * store. Show(ShopPackId) keeps the pack in packId_, and the texts, the picture and the checkout
 * are all looked up from that id. After a purchase OnBuySuccess runs first, then the report, then
 * Hide, which fires the action left by OnHideRegister.
 */
#include "economy/packs/popup_offer_pack.h"

#include <string>
#include <utility>
#include <vector>

#include "economy/catalogue/resource_controller.h"
#include "economy/catalogue/shop_data.h"
#include "economy/packs/item_offer_pack.h"
#include "economy/rewards/grants.h"
#include "economy/rewards/popup_receive_reward.h"
#include "economy/shop/iap_controller.h"
#include "foundation/locale/culture.h"
#include "foundation/locale/locale_refresh_binder.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/records/reward_item_data.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

// Gives an empty text for a pack that ItemOfferPack does not know. The two packs named below pass
// false to Description, and the others true.
std::string DescriptionOf(const ShopItemData& entry) {
    const ShopPackId pack = entry.shopPackId;
    if (!ItemOfferPack::Exists(pack)) return {};
    return entry.Description(pack != ShopPackId::no_ads_forever && pack != ShopPackId::three_of_a_kind_bundle);
}

}  // namespace

void PopupOfferPack::Show(ShopPackId pack) {
    // RefreshTexts and ShowIcon take no argument and read the pack from here, so it is set before
    // them.
    packId_ = pack;
    SetPopupAnalyticsOverride(NameOf(pack), "iap");
    Show();
    LocalizeRefreshExtensions::LocalizeRefresh(
        *this, [this] { RefreshTexts(); }, false);
    RefreshTexts();
    ShowIcon();
}

void PopupOfferPack::RefreshTexts() {
    if (const ShopItemData* entry = ResourceController::Instance()->GetShopItemData(packId_)) {
        textTitle_->SetText(Culture::ToUpper(LocalizationHelper::Get(entry->name)));
        textDescription_->SetText(DescriptionOf(*entry));
    }
    textPrice_->SetText(IAPController::GetIapPackPriceString(IAPController::GetIapPackId(packId_)));
}

void PopupOfferPack::ShowIcon() {
    iconContain_->DestroyChildren();
    const ResourceController& catalogue = *ResourceController::Instance();
    const ShopItemData* entry = catalogue.GetShopItemData(packId_);
    // The old picture is already gone, so a pack that fails this test leaves the holder empty.
    if (!entry || !ItemOfferPack::Exists(packId_)) return;

    const auto& rewards = packId_ == ShopPackId::no_ads_forever ? catalogue.bonusNoadForeverRewards : entry->rewards;
    iconContain_->Spawn<ItemOfferPack>("Pack", packId_, rewards).Init(rewards);
}

void PopupOfferPack::Buy() {
    TrackPopupInteraction(PopupAction::kClicked, NameOf(packId_));
    const auto onBought = [this] {
        OnBuySuccess();
        IAPController::ReportPackBought(packId_);
        Hide();
    };
    // The callback holds a bare `this`, so Owned ties it to the popup's lifetime.
    IAPController::Instance()->Checkout(IAPController::GetIapPackId(packId_), this, NameOf(packId_),
                                        Owned(*this, onBought));
}

void PopupOfferPack::OnBuySuccess() {
    const ResourceController& catalogue = *ResourceController::Instance();
    const ShopItemData* entry = catalogue.GetShopItemData(packId_);
    if (!entry) return;
    if (packId_ != ShopPackId::no_ads_forever) return GrantAndShowRewards(entry->rewards);

    std::vector<RewardItemData> granted = entry->rewards;
    granted.insert(granted.end(), catalogue.bonusNoadForeverRewards.begin(), catalogue.bonusNoadForeverRewards.end());
    TopCanvas::Instance()->popupReceiveReward().Show(std::move(granted));
}

void PopupOfferPack::OnHideRegister(Action action) {
    if (action) onNextHide_ = std::move(action);
}

void PopupOfferPack::Hide() {
    // The slot is emptied before the action runs, so an action that calls Hide again does not
    // start itself twice.
    if (const Action action = std::exchange(onNextHide_, {})) action();
    BasePopup::Hide();
}

}  // namespace frellow
