#pragma once

#include <vector>

#include "ui/popups/base_popup.h"

namespace frellow {

/// Collects one to five stars, and leads a happy player on to the store's review.
class PopupRating final : public BasePopup {
public:
    void Show() override;
    std::string GetPopupAnalyticsType() const override { return "rate_us"; }

    /// Counted from 0.
    void OnSelectStar(int index);
    void Rate();
    void MayBeLater();

private:
    void Build() override;
    void FillStars(int count);

    /// The filled picture of each star.
    std::vector<Ref<Node>> stars;
    Ref<Node> laterButton;
    int currentActiveStar = 0;
};

}  // namespace frellow
