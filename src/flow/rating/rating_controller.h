#pragma once

#include "engine/async/routine.h"
#include "flow/rating/popup_rating.h"
#include "foundation/core/singleton.h"

namespace frellow {

/// Asks the player for a rating, once for each install. It lasts the whole run, and its node is the popup's canvas.
class RatingController final : public Singleton<RatingController> {
public:
    void CheckToShow(int level);
    /// Starts the store's own review, in place of one that is under way.
    void OpenRating();

private:
    void Build() override;
    Routine RequestStoreReview();

    Ref<PopupRating> popupRating;
    RoutineHandle CreateGoogleStoreReview;
};

}  // namespace frellow
