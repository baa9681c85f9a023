#pragma once

#include <set>
#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "offers/game/driver/common.h"
#include "offers/game/driver/offers_config.h"

namespace frellow {

/// Knows which offers are active, and asks the backend again: until the first ones appear, after a failure, and after
/// a reward has been acknowledged.
class OffersFetcher final : public Component {
public:
    /// Call it right after the library's Initialize. Only the popups of `configuredSources` are watched.
    void Attach(TalvexExternalOffers& sdk, OffersConfig::SourceSet configuredSources);

    /// Whether the library's first fetch has ended, well or badly.
    bool IsSdkReady() const { return sdkReady_; }
    bool HasActiveOffers() const { return !activeOffers_.empty(); }
    bool AnyOfferPopupReady() const;
    /// How many fetches the backend has answered.
    int FetchCount() const { return activeEventsFetchGeneration_; }
    std::string DescribeActiveOffers() const;

    /// A fetch shows whether an acknowledgement has arrived: if not, the reward is reported again.
    void RequestRewardRefresh();

    /// Raised when the library has become ready, and after each answered fetch.
    Signal<> changed;

private:
    static constexpr double kForegroundRefreshDebounceSeconds = 5;

    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnInitialized();
    void OnActiveEventsFetched(const std::vector<ActiveEventData>& events);
    void OnErrorOccurred(const std::string& key, const std::string& message);
    void RefreshOffersOnReturnToForeground();

    void EnsureFirstOffersPollRunning(bool refreshImmediately = false);
    Routine PollForFirstActiveOffers(bool refreshImmediately);
    void ReportNoActiveEvents();

    bool IsRefreshWanted() const { return backendRetryRequested_ || rewardRefreshRequested_; }
    void EnsureRefreshRetryRunning();
    Routine RunRefreshRetryCoordinator();
    Routine RefreshOnce();

    bool IsPopupReady(const ActiveEventData& offer) const;
    /// The configured offers whose popups have not been logged as ready.
    std::vector<ActiveEventData> UnloggedPopups() const;
    Routine TrackPopupReadiness();
    Routine WatchForInitializedCallback();

    Ref<TalvexExternalOffers> sdk_;
    bool sdkReady_ = false;
    double fetchStartedAt_ = 0;
    int activeEventsFetchGeneration_ = 0;
    std::vector<ActiveEventData> activeOffers_;
    bool everHadActiveOffers_ = false;

    RoutineHandle firstOffersPoll_;
    int firstOffersRefreshesIssued_ = 0;
    bool noActiveEventsReported_ = false;
    Pace foregroundRefreshes_{kForegroundRefreshDebounceSeconds};

    RoutineHandle refreshRoutine_;
    bool backendRetryRequested_ = false;
    bool rewardRefreshRequested_ = false;

    RoutineHandle readinessTracker_;
    OffersConfig::SourceSet configuredSources_;
    std::set<std::string> readyPopupsLogged_;
};

}  // namespace frellow
