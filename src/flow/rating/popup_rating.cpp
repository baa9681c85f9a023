/*
 * Keeps the number of chosen stars and acts on it only when the player confirms; both ways out
 * record the interaction before hiding the popup.
 */
#include "flow/rating/popup_rating.h"

#include "flow/rating/rating_controller.h"
#include "foundation/core/game_constant.h"
#include "services/analytics/analytics_manager.h"

namespace frellow {
namespace {

constexpr float kLaterDelaySeconds = 1;
constexpr int kStarsForReview = 4;

}  // namespace

void PopupRating::Show() {
    BasePopup::Show();
    FillStars(0);
    laterButton->SetActive(false);
    // The way out without rating appears only after this delay.
    AfterRealTime(kLaterDelaySeconds, [this] { laterButton->SetActive(true); });
}

void PopupRating::OnSelectStar(int index) {
    currentActiveStar = index + 1;
    FillStars(currentActiveStar);
}

void PopupRating::FillStars(int count) {
    // A count of 3 lights stars 0 to 2 and clears the others; 0 clears them all.
    for (int index = 0; Node * star : stars) star->SetActive(index++ < count);
}

void PopupRating::Rate() {
    TrackPopupInteraction(PopupAction::kClicked);
    AnalyticsManager::LogEvent(GameConstant::TrackingKey::Rate_Box_tap);
    // Three stars or fewer just close the popup.
    if (currentActiveStar >= kStarsForReview) RatingController::Instance()->OpenRating();
    Hide();
}

void PopupRating::MayBeLater() {
    TrackPopupInteraction(PopupAction::kClosed);
    Hide();
}

}  // namespace frellow
