#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "offers/library/ui/offer_popup_base.h"
#include "offers/library/ui/offer_reward_item.h"

namespace frellow::Talvex::ExternalOffers::UI {

/// A partner's offer, with its rewards, a button that follows its link and one that closes it.
class OfferPopup final : public OfferPopupBase {
public:
    /// What the template provides. Any of it may be missing.
    struct Parts {
        Ref<Button> closeButton;
        Ref<Button> ctaButton;

        /// The model of a reward's row, and what builds another like it under a parent.
        Ref<OfferRewardItem> rewardTemplate;
        std::function<OfferRewardItem&(Node&)> copyRewardTemplate;
    };

    OfferPopup(const Transition& transition, Parts parts) : OfferPopupBase(transition), parts_(std::move(parts)) {}

    /// Replaces the rows.
    void SetRewards(const RewardDisplays& rewards);

private:
    void OnCreate() override;
    void SetCloseButtonShown(bool shown) override;
    void FollowLink();

    Parts parts_;
    std::vector<Ref<OfferRewardItem>> rewardItems_;
};

}  // namespace frellow::Talvex::ExternalOffers::UI
