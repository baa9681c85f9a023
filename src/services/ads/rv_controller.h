#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/core/singleton.h"
#include "platform/ads/ad_mediation.h"
#include "services/ads/rewarded_actions.h"

namespace frellow {

/// The waterfall of rewarded ads. It loads several units on a staggered schedule, and shows the ready one that pays
/// best.
class RvController final : public Singleton<RvController> {
public:
    void Initialize();
    /// Starts the schedule again with these units. What the old ones had loaded is forgotten.
    void SetAdUnits(const std::vector<std::string>& unitIds);
    void PreloadAll();

    /// Gives false when no unit is ready. The actions replace those of any earlier request, except a reward that the
    /// earlier one's ad has earned and that is still to be reported: that one still goes to it.
    bool ShowTopRevenueAd(RewardedActions actions);

    /// In seconds of game time, which stands still while a full-screen ad covers the game. A show that has reported
    /// no end by then has failed.
    static constexpr double kLongestShowSeconds = 120;

private:
    /// One unit, and how its loads stand.
    struct AdUnitWrapper {
        static constexpr float kNotScheduled = -1;
        static constexpr int kNoLimit = -1;

        double Revenue() const { return adInfo ? adInfo->revenue : 0; }

        std::string AdUnitId;
        /// Of the last ad that it loaded.
        std::optional<AdInfo> adInfo;
        bool IsReady = false;
        int ReloadAfterFailAttempts = 0;
        float TimeBeforeLoad = kNotScheduled;
        /// The failures in a row at which it is dropped.
        int MaxReloadAttempts = kNoLimit;
        float ReloadDelay = 0;
        bool IsDelayConstant = false;
    };

    /// The reward of an ad that has closed, and that its unit is still to report.
    struct RewardOwed {
        std::string unitId;
        /// In real time.
        double closedAt;
        Action onSucceeded;
    };

    static constexpr double _delayBetweenCheckForReady = 1;

    void Build() override;
    void OnFrame() override;
    void CheckReadiness();
    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const AdError& error);
    void OnRewarded(const AdInfo& ad);
    void OnHidden(const AdInfo& ad);
    void OnDisplayFailed(const AdError& error);
    /// Fails a show that has reported no end for too long.
    void GiveUpShowing();
    /// Drops the rewards owed for longer than a reward may take, whose requests have failed.
    void ForgetLostRewards();
    /// When the unit's ad is the one that the request under way is showing, takes the request's actions out of the
    /// pending ones: nothing that this unit reports later can reach them.
    std::optional<RewardedActions> TakeRequest(const std::string& unitId);
    /// Runs the request's action for this end.
    void EndShowing(const std::string& unitId, const Action& requestEnd);

    /// The account's units, and those that the waterfall began with.
    std::vector<std::string> AndroidAdUnits;
    std::vector<std::string> AdUnits;
    /// In their order of revenue.
    std::vector<AdUnitWrapper> _adUnitsList;
    /// What the request under way asked for.
    Action OnRewardedAdSucceeded;
    Action OnRewardedAdShowFailed;
    std::function<void(bool isRewardDue)> OnRewardAdHidden;
    /// The unit whose ad the request under way has asked for, and when, in game time.
    std::optional<std::string> showingUnitId_;
    double showStartedAt_ = 0;
    /// Oldest first. A unit reports the rewards of its ads in the order in which they were shown.
    std::vector<RewardOwed> rewardsOwed_;
    /// In game time.
    double _nextCheckTime = 0;
};

}  // namespace frellow
