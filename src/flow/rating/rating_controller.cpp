/*
 * Shows the rating popup at one configured level and runs the store's review as a routine.
 */
#include "flow/rating/rating_controller.h"

#include "engine/ui/canvas.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/save/save_controller.h"
#include "platform/device/store_review.h"
#include "ui/popups/popup_update.h"
#include "ui/theme.h"

namespace frellow {

void RatingController::Build() {
    GetNode().Add<Canvas>(CanvasOrder::kPrompts);
    popupRating = SpawnPopup<PopupRating>(GetNode());
}

void RatingController::CheckToShow(int level) {
    if (level != GameConfigController::Instance()->rate_us_first_shown) return;
    // The exchange marks the player as asked before the popup opens, so a repeated call for the
    // same level does nothing.
    if (!std::exchange(PlayerSave().askedRating, true)) popupRating->Show();
}

void RatingController::OpenRating() {
    CreateGoogleStoreReview.Stop();
    CreateGoogleStoreReview = Start(RequestStoreReview());
}

Routine RatingController::RequestStoreReview() {
    const Task<ReviewInfo> request = Use<StoreReview>().RequestFlow();
    co_await request.Settled();
    // Without review info there is nothing to launch, so the routine ends quietly; only a failed
    // launch falls back to the store page.
    if (request.IsFailed()) co_return;

    const Task<> launch = Use<StoreReview>().LaunchFlow(request.Result());
    co_await launch.Settled();
    if (launch.IsFailed()) OpenStorePage();
}

}  // namespace frellow
