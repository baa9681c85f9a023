#pragma once

#include <deque>
#include <optional>
#include <set>

#include "foundation/records/reward_item_data.h"
#include "offers/game/driver/home_offer_attempt.h"

namespace frellow {

/// Hands out the rewards that the library reports, one at a time, on the home screen.
///
/// A reward is shown, then saved, then marked as granted, and only then acknowledged. The backend reports it until
/// that last step, so a quit at any point loses nothing, and a marked reward is only acknowledged again.
class OfferRewardGranter final : public Component {
public:
    /// The preference that holds 1 once any reward has been granted.
    static constexpr std::string_view kRewardedPlayerPrefKey = "external_offer_user_rewarded";
    /// The preference that holds 1 once this reward has been granted.
    static std::string MarkerOf(std::string_view rewardId);
    /// Tells analytics whether any reward has ever been granted.
    static void ReportRewardedUser();

    OfferRewardGranter(OffersFetcher& fetcher, HomeOfferAttempt& home) : fetcher_(fetcher), home_(home) {}

    void OnOfferRewardsReceived(const std::vector<OfferRewardGrant>& grants);

private:
    using Items = std::vector<RewardItemData>;

    void ProcessNextReward();
    Routine ProcessRewardQueueWhenUiReady();
    Routine Present(OfferRewardGrant grant, Items items);
    Routine GrantAndConfirm(OfferRewardGrant grant, Items items);
    void OnSaved();
    void Acknowledge(const OfferRewardGrant& grant);

    Ref<OffersFetcher> fetcher_;
    Ref<HomeOfferAttempt> home_;

    std::deque<OfferRewardGrant> rewardQueue_;
    /// Queued, on screen or being saved.
    std::set<std::string> pendingRewardIds_;
    bool rewardPopupOpen_ = false;
    /// Granted, and waiting for a save that holds its items.
    std::optional<OfferRewardGrant> unsavedGrant_;
    RoutineHandle presentation_;
};

}  // namespace frellow
