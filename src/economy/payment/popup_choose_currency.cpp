/*
 * Sells one thing for gems or for an ad and passes the price paid to the caller's callback. Each
 * Show stores the callback and loads both buttons, which lead to Buy. Buy goes on to Complete only
 * when the ad gives its reward or the gems are spent. The two booster counters are kept apart from
 * this flow, filled through OnAddBoosterFromCurrency and cleared at OnLoadLevel.
 */
#include "economy/payment/popup_choose_currency.h"

#include <utility>

#include "economy/catalogue/resource_controller.h"
#include "economy/payment/popup_prompt_gem.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "foundation/save/save_controller.h"
#include "services/ads/ad_helper.h"

namespace frellow {

using Currency = PriceInfo::Currency;

PopupChooseCurrency::PopupChooseCurrency() {
    EventSystemServiceStatic::AddListener(*this, GameConstant::BatchEventName::OnLoadLevel, [this] {
        usedBoosterAds.clear();
        usedBoosterGems.clear();
    });
}

void PopupChooseCurrency::Show(std::string_view content, ShopBuyButton::BuyAction onBuySuccess, int gemCost) {
    onBuySuccessCallback_ = std::move(onBuySuccess);
    contentText_->SetText(content);
    contentText_->GetNode().SetActive(!content.empty());
    iconImage_->GetNode().SetActive(false);

    const auto buy = [this](PriceInfo price) { Buy(price); };
    gemButton_->Load({Currency::gem, gemCost}, buy);
    adButton_->Load({Currency::ads, 1}, buy);
    Show();
}

void PopupChooseCurrency::ShowWithIcon(std::string_view content, Sprite icon, ShopBuyButton::BuyAction onBuySuccess,
                                       int gemCost) {
    // Show switches the icon off, so the picture has to be set and switched on after it.
    Show(content, std::move(onBuySuccess), gemCost);
    iconImage_->sprite = std::move(icon);
    iconImage_->GetNode().SetActive(true);
}

void PopupChooseCurrency::ShowBooster(BoosterType booster, ShopBuyButton::BuyAction onBuySuccess) {
    constexpr int kBoosterGems = 10;
    const auto* entry =
        ResourceController::Instance()->GetRewardSpriteData(SaveController::ConvertBoosterToItemType(booster));
    if (!entry) return Show({}, std::move(onBuySuccess), kBoosterGems);
    // Without words, the picture says what is being bought.
    ShowWithIcon({}, entry->icon, std::move(onBuySuccess), kBoosterGems);
}

void PopupChooseCurrency::OnAddBoosterFromCurrency(BoosterType booster, Currency currency) {
    // A booster's first use creates its entry at 0 and raises it to 1. Other currencies are not
    // counted.
    if (currency == Currency::gem) ++usedBoosterGems[booster];
    if (currency == Currency::ads) ++usedBoosterAds[booster];
}

void PopupChooseCurrency::Buy(PriceInfo price) {
    TrackPopupInteraction(PopupAction::kClicked);
    if (price.currency == Currency::ads) {
        AdHelper::ShowReward(Owned(*this, [this, price] { Complete(price); }), {});
    } else if (TrySpendGems(price.price)) {
        Complete(price);
    }
}

void PopupChooseCurrency::Complete(PriceInfo price) {
    TrackPopupInteraction(PopupAction::kClaimed);
    Hide();
    // The callback is taken out before it runs, so it fires once per Show and may itself show this
    // popup with a new one.
    if (const auto callback = std::exchange(onBuySuccessCallback_, {})) callback(price);
}

}  // namespace frellow
