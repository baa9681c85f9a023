/*
 * Makes one row for each pack of the first list it is given, loads the rows, and can glide to one
 * of them. A row and its pack share an index in shopRows and shopItemData_.items, which Reload
 * relies on. The offer list also checks which removals of ads to show after loading, on enabling
 * and after each purchase.
 */
#include "economy/shop/shop_tab_controller.h"

#include <algorithm>
#include <utility>

#include "economy/no_ads/no_ads_controller.h"
#include "economy/shop/iap_controller.h"
#include "economy/shop/special_rows.h"
#include "foundation/save/save_controller.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kRowGap = 24;

ShopRowItemUi& AddRowFor(Node& holder, ShopPackId pack) {
    if (IsTicketBundle(pack)) return AddShopRow<ShopRowItemUIAdsSkip>(holder);
    if (pack == ShopPackId::no_ads_forever) return AddShopRow<ShopRowItemNoAds>(holder);
    return AddShopRow<ShopRowItemUi>(holder);
}

}  // namespace

void ShopTabController::Build() {
    scrollRect = Kit::AddScrollColumn(GetNode().Stretch(), "List", kRowGap);
}

void ShopTabController::Load(ShopTabItemData data) {
    if (std::exchange(inited_, true)) return;
    shopItemData_ = std::move(data);
    Init();
}

void ShopTabController::Init() {
    // Only makes the rows; filling them is left to Reload, which can thus run again without adding
    // any.
    for (const ShopItemData& item : shopItemData_.items)
        shopRows.emplace_back(AddRowFor(scrollRect->Content(), item.shopPackId));
    Reload();
}

void ShopTabController::Reload() {
    for (std::size_t index = 0; index < shopRows.size(); ++index) {
        shopRows[index]->Load(shopItemData_.items[index], [this](const ShopItemData& item) { OnBuySuccess(item); });
    }
}

void ShopTabController::ScrollTo(ShopPackId pack, float delay) {
    // The same tween holds first the delay and then the glide, so a new request cancels either.
    scrolling_.Kill();
    scrolling_ = After(delay, [this, pack] { GlideTo(pack); });
}

void ShopTabController::GlideTo(ShopPackId pack) {
    // Searches from the end, so that the distance from rbegin is the number of rows below the one
    // found.
    const auto row = std::find_if(shopRows.rbegin(), shopRows.rend(),
                                  [pack](const ShopRowItemUi* each) { return each->Item().shopPackId == pack; });
    if (row == shopRows.rend()) return;

    // Each row below counts for 24 + 220 = 244. With three of them in a content 2440 high, the
    // target is 732 / 2440 = 0.3; the last row gives 0, the bottom. The lower limit of 1 keeps an
    // empty content from dividing by zero.
    const float heightBelow = (kRowGap + kShopRowSize.y) * static_cast<float>(row - shopRows.rbegin());
    const float target = Clamp01(heightBelow / std::max(scrollRect->Content().Size().y, 1.0f));
    // Motion left over from a drag would pull against the glide.
    scrollRect->StopMovement();
    scrolling_ = TweenValue(*this, 1.0f, target, kGlideSeconds, [this](float position) { SetNormalize(position); });
}

void OfferShopTabController::Load(ShopTabItemData data) {
    ShopTabController::Load(std::move(data));
    // Has to follow the load, as the check reads the pack out of each row.
    CheckRows();
}

void OfferShopTabController::CheckRows() {
    for (const ShopRowItemUi* row : shopRows) {
        const ShopPackId pack = row->Item().shopPackId;
        // The lasting removal goes by its recorded purchase, the 24-hour one by whether ads are
        // off at the moment, so the latter can come back at a later check.
        if (pack == ShopPackId::no_ads_forever) {
            row->GetNode().SetActive(!SaveController::Instance()->HasPurchasePackId(IAPController::noads_id));
        } else if (pack == ShopPackId::no_ads_24h) {
            row->GetNode().SetActive(!NoAdsController::IsNoAds());
        }
    }
}

}  // namespace frellow
