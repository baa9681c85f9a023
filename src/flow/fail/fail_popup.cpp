#include "flow/fail/fail_popup.h"

#include "economy/shop/popup_shop.h"
#include "flow/levels/game_controller.h"
#include "flow/lives/popup_buy_stamina.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/game_constant.h"
#include "foundation/save/save_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/popup_analytics_service.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"
#include "ui/widgets/block_game_ui.h"

namespace frellow {

void FailPopup::AddChoices(Node& body, const Phrase& reviveText, Phrase giveUpText) {
    payButtons_ = AddPayButtons(body, reviveText, reviveText);
    payButtons_->chosen.Connect(*this, &FailPopup::OnRevive);
    loseButton = Kit::AddButton(body, "GiveUp", std::move(giveUpText), {.gloss = Kit::Gloss::Red, .size = {480, 130}});
    BlockGameUI& hold = GetNode().Add<BlockGameUI>();
    hold.blockGame = false;
    hold.pauseGame = true;
}

void FailPopup::RequestRevive(PriceInfo::Currency currency, std::string_view placement, Action onReward) {
    if (currency == PriceInfo::Currency::ads || SaveController::Instance()->GetItem(ItemType::AdsTicket) > 0) {
        payButtons_->RequestReward(currency, placement, std::move(onReward));
        return;
    }
    PopupAnalyticsService::LogShopRedirect("revive_popup");
    TopCanvas::Instance()->popupShop().ShowAt(ShopPackId::huge_skip_bundle);
    payButtons_->Unlock();
}

void FailPopup::ReviveDeal(PriceInfo::Currency currency, std::string_view placement, ReviveAction onRevive) {
    TrackPopupInteraction(PopupAction::kClicked);
    RequestRevive(currency, placement, [this, currency, onRevive = std::move(onRevive)] {
        if (onRevive) onRevive(currency);
        TrackPopupInteraction(PopupAction::kClaimed);
        Hide();
    });
}

void FailPopup::LoseLife() {
    namespace Key = GameConstant::TrackingKey;
    if (payButtons_->IsLocked()) return;
    if (PlayerSave().classicModeStaminaInfo.Stamina() <= 0) {
        TopCanvas::Instance()->popupBuyStamina().Show(Owned(*this, [this] { ReplayForALife(); }));
        return;
    }
    AnalyticsManager::LogEvent(Key::life_lost, Key::level_number, std::to_string(FBUtils::GetClassicLevel()));
    ReplayForALife();
}

void FailPopup::ReplayForALife() {
    PlayerSave().classicModeStaminaInfo.Minus(1);
    GameController::Instance()->OnRestart(true);
    Hide();
}

}  // namespace frellow
