/*
 * Sells a full set of lives. Show prepares the gold offer and keeps the caller's callback; an ad,
 * a ticket or gold then leads to Refill, which fills the lives, shows the reward, runs the
 * callback and hides the popup.
 */
#include "flow/lives/popup_buy_stamina.h"

#include "economy/rewards/popup_receive_reward.h"
#include "economy/shop/popup_shop.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/game_constant.h"
#include "foundation/save/save_controller.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/popup_analytics_service.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void PopupBuyStamina::Show(Action onBuySuccess) {
    onBuySuccess_ = std::move(onBuySuccess);
    const int price = GameConfigController::Instance()->staminaClassicModeConfig.goldRecoveryFull;
    buyGoldButton->Load({PriceInfo::Currency::gold, price}, [this](PriceInfo cost) { BuyWithGold(cost); });
    // Gold is offered only while no ticket can be used.
    const bool hasTicket = SaveController::Instance()->GetItem(ItemType::AdsTicket) > 0 && AdHelper::CanShowAdsTicket();
    buyGoldButton->GetNode().SetActive(!hasTicket);
    BasePopup::Show();
}

// Refill is handed over as a callback, so asking for the reward does not itself fill the lives.
void PopupBuyStamina::BuyWithReward(PriceInfo::Currency currency) {
    TrackPopupInteraction(PopupAction::kClicked);
    payButtons_->RequestReward(currency, "life", [this] { Refill(); });
}

void PopupBuyStamina::BuyWithGold(PriceInfo price) {
    namespace Key = GameConstant::TrackingKey;
    if (payButtons_->IsLocked()) return;
    TrackPopupInteraction(PopupAction::kClicked);
    SaveController& saves = *SaveController::Instance();
    // Gold equal to the price is enough. With less, the shop opens and this popup is not hidden,
    // so the callback is kept.
    if (saves.GetItem(ItemType::Gold) < price.price) {
        PopupAnalyticsService::LogShopRedirect("refill_life_popup");
        TopCanvas::Instance()->popupShop().Show();
        return;
    }
    saves.MinusItem(ItemType::Gold, price.price);
    Refill();
    AnalyticsManager::LogEvent(Key::buy_fill_life, Key::level_number, std::to_string(FBUtils::GetClassicLevel()));
}

void PopupBuyStamina::Refill() {
    const int maximum = GameConfigController::Instance()->staminaClassicModeConfig.maxStamina;
    // Sets the lives to the maximum instead of adding to them, and the reward popup shows that
    // maximum, however many lives were left.
    PlayerSave().classicModeStaminaInfo.Set(maximum);
    TopCanvas::Instance()->popupReceiveReward().Show(RewardItemData{ItemType::Stamina_Classic, maximum});
    TrackPopupInteraction(PopupAction::kClaimed);
    if (onBuySuccess_) onBuySuccess_();
    Hide();
}

}  // namespace frellow
