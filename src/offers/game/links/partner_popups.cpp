/*
 * Fills the partner popups when they are shown and passes a tap on to the matching controller,
 * which opens the link and later judges the visit.
 */
#include "offers/game/links/partner_popups.h"

#include "foundation/config/game_config_controller.h"
#include "offers/game/links/link_partners.h"
#include "services/analytics/analytics_manager.h"
#include "ui/kit/texts.h"

namespace frellow {

void PartnerPopup::Show(std::string_view placement) {
    Show();
    // Set on each showing, so the amount follows the current configuration.
    Kit::SetText(*rewardText_, Phrase("receive_0_coins", Controller().Terms().reward));
    OnShown(placement);
}

void PartnerPopup::OpenUrl() {
    // Counts the tap itself, even when the controller then finds that no link can be made.
    TrackPopupInteraction(PopupAction::kClicked);
    Controller().OpenUrl();
}

PartnerLinkController& PopupAlmedia::Controller() const {
    return *AlmediaController::Instance();
}

void PopupAlmedia::OnShown(std::string_view) {
    ++AlmediaController::Instance()->showedPopupAlmediaTime;
}

PartnerLinkController& PopupFluent::Controller() const {
    return *FluentController::Instance();
}

void PopupFluent::OnShown(std::string_view placement) {
    EventParams params = FluentController::StepParams();
    params["placement"] = std::string(placement);
    AnalyticsManager::LogEvent("ext_reward_popup_shown", params);
}

PartnerLinkController& PopupVybs::Controller() const {
    return *VybsController::Instance();
}

void PopupVybs::OnShown(std::string_view) {
    ++VybsController::Instance()->showedPopupVYBSTime;
    // Any value but 0 picks the new look. Both columns are set each time, so exactly one is active
    // whatever the last showing chose.
    const bool isNew = GameConfigController::Instance()->enable_new_vybs_popup != 0;
    oldContent_->SetActive(!isNew);
    newContent_->SetActive(isNew);
}

}  // namespace frellow
