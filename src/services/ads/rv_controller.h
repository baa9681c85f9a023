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

    /// Gives false when no unit is ready. The actions replace those of any earlier request.
    bool ShowTopRevenueAd(RewardedActions actions);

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

    static constexpr double _delayBetweenCheckForReady = 1;

    void Build() override;
    void OnFrame() override;
    void CheckReadiness();
    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const AdError& error);
    void OnRewarded();
    /// Runs the request's action for this end, which it has taken out of the pending ones.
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
    /// In game time.
    double _nextCheckTime = 0;
};

}  // namespace frellow
