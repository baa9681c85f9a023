/*
 * Builds the pay and give-up buttons that the popups of a lost level share, and carries out either
 * choice. A chosen payment arrives in OnRevive, which the derived popup answers through ReviveDeal
 * or RequestRevive. The reward travels along as an action, so nothing is granted at the press
 * itself. Giving in goes through LoseLife, which ends in ReplayForALife at once or after a refill.
 */
#include "flow/fail/fail_popup.h"

#include <array>
#include <utility>

#include "economy/shop/popup_shop.h"
#include "engine/core/log.h"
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
namespace {

/// The entries of the string tables whose English words are these.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kEntries{{
    {"Out Of Moves", "out_of_moves"},
    {"Revive to add 15 more moves", "revive_to_add_15_more_moves"},
    {"Out Of Time", "out_of_time"},
    {"Revive to add 60s more", "revive_to_add_60s_more"},
    {"End Game", "end_game"},
    {"You are about to lose a life.", "you_are_about_to_lose_a_life"},
    {"LOSE LIFE", "lose_life_2"},
    {"No Available Moves", "no_available_moves"},
    {"No available moves for this game.", "no_available_moves_for_this_game"},
    {"TRY AGAIN", "try_again"},
}};

}  // namespace

void FailPopup::AddChoices(Node& body, const Phrase& reviveText, Phrase giveUpText) {
    payButtons_ = AddPayButtons(body, reviveText, reviveText);
    payButtons_->chosen.Connect(*this, &FailPopup::OnRevive);
    loseButton = Kit::AddButton(body, "GiveUp", std::move(giveUpText), {.gloss = Kit::Gloss::Red, .size = {480, 130}});
    BlockGameUI& hold = GetNode().Add<BlockGameUI>();
    hold.blockGame = false;
    hold.pauseGame = true;
}

Phrase FailPopup::InPlayersLanguage(std::string_view english) {
    // The match is exact, capitals included: "End Game" gives end_game, while "END GAME" would be
    // shown as it stands.
    const auto* entry = std::ranges::find(kEntries, english, &std::pair<std::string_view, std::string_view>::first);
    if (entry != kEntries.end()) return entry->second;
    Log::Warning("[FailPopup] The words \"{}\" have no entry in the string tables.", english);
    return Phrase::Fixed(std::string(english));
}

void FailPopup::RequestRevive(PriceInfo::Currency currency, std::string_view placement, Action onReward) {
    // An ad needs no ticket, so it passes whatever the count; a ticket request with 0 tickets goes
    // on to the shop.
    if (currency == PriceInfo::Currency::ads || SaveController::Instance()->GetItem(ItemType::AdsTicket) > 0) {
        payButtons_->RequestReward(currency, placement, std::move(onReward));
        return;
    }
    PopupAnalyticsService::LogShopRedirect("revive_popup");
    TopCanvas::Instance()->popupShop().ShowAt(ShopPackId::huge_skip_bundle);
    // No reward was requested on this path, so the buttons are released for another choice.
    payButtons_->Unlock();
}

void FailPopup::ReviveDeal(PriceInfo::Currency currency, std::string_view placement, ReviveAction onRevive) {
    TrackPopupInteraction(PopupAction::kClicked);
    // The currency and the action are captured by value, as the reward may arrive after this
    // method has returned.
    RequestRevive(currency, placement, [this, currency, onRevive = std::move(onRevive)] {
        if (onRevive) onRevive(currency);
        TrackPopupInteraction(PopupAction::kClaimed);
        Hide();
    });
}

void FailPopup::LoseLife() {
    namespace Key = GameConstant::TrackingKey;
    // Giving up is ignored while the pay buttons are locked, so that a life is not taken in the
    // middle of a payment.
    if (payButtons_->IsLocked()) return;
    if (PlayerSave().classicModeStaminaInfo.Stamina() <= 0) {
        TopCanvas::Instance()->popupBuyStamina().Show(Owned(*this, [this] { ReplayForALife(); }));
        return;
    }
    AnalyticsManager::LogEvent(Key::life_lost, Key::level_number, std::to_string(FBUtils::GetClassicLevel()));
    ReplayForALife();
}

void FailPopup::ReplayForALife() {
    // Both routes of LoseLife pay here: with 3 lives, 2 remain.
    PlayerSave().classicModeStaminaInfo.Minus(1);
    GameController::Instance()->OnRestart(true);
    Hide();
}

}  // namespace frellow
