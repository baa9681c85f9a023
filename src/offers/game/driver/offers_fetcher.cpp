#include "offers/game/driver/offers_fetcher.h"

#include <algorithm>
#include <array>

#include "engine/async/waits.h"
#include "services/analytics/analytics_manager.h"

namespace frellow {
namespace {

using Strings::TrueOrFalse;

constexpr std::array kFirstOffersPollDelaysSeconds{15, 30, 60, 120, 300, 300};
constexpr int kFirstOffersMaxRefreshes = 12;
constexpr std::array kRetryDelaysSeconds{1, 3, 7, 10, 15, 30};
constexpr int kInitializedWatchdogSeconds = 30;
constexpr double kPopupReadinessPollSeconds = 0.5;
constexpr int kPopupReadinessTrackSeconds = 300;

}  // namespace

void OffersFetcher::Attach(TalvexExternalOffers& sdk, OffersConfig::SourceSet configuredSources) {
    sdk_ = sdk;
    configuredSources_ = std::move(configuredSources);
    fetchStartedAt_ = Time::RealNow();
    sdk.Initialized.Connect(*this, &OffersFetcher::OnInitialized);
    sdk.ActiveEventsFetched.Connect(*this, &OffersFetcher::OnActiveEventsFetched);
    sdk.ErrorOccurred.Connect(*this, &OffersFetcher::OnErrorOccurred);
    Start(WatchForInitializedCallback());
}

bool OffersFetcher::IsPopupReady(const ActiveEventData& offer) const {
    return sdk_->IsOfferPopupReady(offer.Source, offer.EventId);
}

bool OffersFetcher::AnyOfferPopupReady() const {
    return std::ranges::any_of(activeOffers_, [this](const auto& offer) { return IsPopupReady(offer); });
}

std::string OffersFetcher::DescribeActiveOffers() const {
    std::vector<std::string> offers;
    for (const ActiveEventData& offer : activeOffers_) {
        offers.push_back(offer.Key() + (IsPopupReady(offer) ? "(popup ready)" : "(popup pending)"));
    }
    return Strings::Join(offers, ", ");
}

// The library's events

void OffersFetcher::OnInitialized() {
    sdkReady_ = true;
    Diagnose("SDK Initialized fired: isManaged={} assetsEnabled={} fetchesSoFar={} hasActiveOffers={}",
             TrueOrFalse(sdk_->IsManaged()), TrueOrFalse(sdk_->AssetsEnabled()), FetchCount(),
             TrueOrFalse(HasActiveOffers()));
    EnsureRefreshRetryRunning();
    changed.Emit();
    EnsureFirstOffersPollRunning();
}

void OffersFetcher::OnActiveEventsFetched(const std::vector<ActiveEventData>& events) {
    backendRetryRequested_ = false;
    activeOffers_ = events;
    if (++activeEventsFetchGeneration_ == 1) {
        AnalyticsManager::LogEvent("external_offers_fetch_time",
                                   {{"fetch_time_sec", fmt::format("{:.2f}", Time::RealNow() - fetchStartedAt_)},
                                    {"active_events_count", std::ssize(events)}});
    }
    Diagnose("getUserData response #{}: active_events_count={} events=[{}]", FetchCount(), events.size(),
             DescribeActiveOffers());

    if (HasActiveOffers()) {
        everHadActiveOffers_ = true;
        firstOffersPoll_.Stop();
        if (!readinessTracker_.IsRunning()) readinessTracker_ = Start(TrackPopupReadiness());
    } else {
        EnsureFirstOffersPollRunning();
    }
    changed.Emit();
}

void OffersFetcher::OnErrorOccurred(const std::string& key, const std::string& message) {
    TrackOffersError(key);
    Diagnose("SDK error [{}] {}", key, message);
    if (key == "backend_unreachable") {
        backendRetryRequested_ = true;
        EnsureRefreshRetryRunning();
    } else if (key == "reward_claim_failed") {
        RequestRewardRefresh();
    }
}

// Waiting for the first offers

void OffersFetcher::OnPause(bool paused) {
    if (!paused) RefreshOffersOnReturnToForeground();
}

void OffersFetcher::OnFocus(bool focused) {
    if (focused) RefreshOffersOnReturnToForeground();
}

void OffersFetcher::RefreshOffersOnReturnToForeground() {
    if (everHadActiveOffers_ || !foregroundRefreshes_.TakeTurn()) return;
    firstOffersPoll_.Stop();
    Diagnose("returned to foreground with no offers yet; re-checking");
    EnsureFirstOffersPollRunning(true);
}

void OffersFetcher::EnsureFirstOffersPollRunning(bool refreshImmediately) {
    if (!sdkReady_ || everHadActiveOffers_ || firstOffersPoll_.IsRunning()) return;
    firstOffersPoll_ = Start(PollForFirstActiveOffers(refreshImmediately));
}

// The first fetch that brings an offer stops it.
Routine OffersFetcher::PollForFirstActiveOffers(bool refreshImmediately) {
    for (const int delay : kFirstOffersPollDelaysSeconds) {
        if (!std::exchange(refreshImmediately, false)) co_await RealSeconds(delay);
        co_await Until([&] { return !refreshRoutine_.IsRunning(); });
        if (firstOffersRefreshesIssued_ == kFirstOffersMaxRefreshes) break;

        Diagnose("no offers yet — re-fetching getUserData (poll refresh #{})", ++firstOffersRefreshesIssued_);
        const Task<> refresh = sdk_->RefreshAsync();
        co_await refresh.Settled();
        if (refresh.IsFailed()) Diagnose("poll refresh faulted: {}", refresh.Error());
    }
    ReportNoActiveEvents();
}

void OffersFetcher::ReportNoActiveEvents() {
    if (std::exchange(noActiveEventsReported_, true)) return;
    TrackOffersError("no_active_events_after_polling");
    Log::Warning("{} Backend still reports no active events after {} refresh(es); nothing to show this session.",
                 kOffersTag, firstOffersRefreshesIssued_);
}

// Fetching again

void OffersFetcher::RequestRewardRefresh() {
    rewardRefreshRequested_ = true;
    EnsureRefreshRetryRunning();
}

void OffersFetcher::EnsureRefreshRetryRunning() {
    if (!sdkReady_ || !IsRefreshWanted() || refreshRoutine_.IsRunning()) return;
    refreshRoutine_ = Start(RunRefreshRetryCoordinator());
}

Routine OffersFetcher::RunRefreshRetryCoordinator() {
    for (const int delay : kRetryDelaysSeconds) {
        co_await RealSeconds(delay);
        if (IsRefreshWanted()) co_await RefreshOnce();
        if (!IsRefreshWanted()) break;
    }
    if (IsRefreshWanted()) {
        Log::Warning("{} External Offers refresh retries exhausted; backendPending={}, rewardPending={}.", kOffersTag,
                     TrueOrFalse(backendRetryRequested_), TrueOrFalse(rewardRefreshRequested_));
    }
    EnsureFirstOffersPollRunning();
}

Routine OffersFetcher::RefreshOnce() {
    const int fetchesBefore = FetchCount();
    backendRetryRequested_ = rewardRefreshRequested_ = false;
    const Task<> refresh = sdk_->RefreshAsync();
    co_await refresh.Settled();

    if (FetchCount() == fetchesBefore) backendRetryRequested_ = true;
    if (refresh.IsFailed() && IsRefreshWanted()) {
        Log::Warning("{} External Offers refresh failed: {}", kOffersTag, refresh.Error());
    }
}

// For the diagnostic trace alone

Routine OffersFetcher::WatchForInitializedCallback() {
    co_await RealSeconds(kInitializedWatchdogSeconds);
    if (sdkReady_) co_return;
    Diagnose(
        "WARNING: {}s after Initialize the SDK has not reported Initialized. Either the master config disabled it "
        "(check is_enabled above), every source in offers_pattern is disabled, or the first getUserData is still in "
        "flight.",
        kInitializedWatchdogSeconds);
}

std::vector<ActiveEventData> OffersFetcher::UnloggedPopups() const {
    std::vector<ActiveEventData> offers;
    std::ranges::copy_if(activeOffers_, std::back_inserter(offers), [this](const ActiveEventData& offer) {
        return configuredSources_.contains(offer.Source) && !readyPopupsLogged_.contains(offer.Key());
    });
    return offers;
}

Routine OffersFetcher::TrackPopupReadiness() {
    const double startedAt = Time::RealNow();
    while (Time::RealNow() - startedAt < kPopupReadinessTrackSeconds) {
        for (const ActiveEventData& offer : UnloggedPopups()) {
            if (!IsPopupReady(offer)) continue;
            readyPopupsLogged_.insert(offer.Key());
            Diagnose("popup asset READY: {} after {:.1f}s (download + instantiate)", offer.Key(),
                     Time::RealNow() - startedAt);
        }
        if (UnloggedPopups().empty()) co_return;
        co_await RealSeconds(kPopupReadinessPollSeconds);
    }
    for (const ActiveEventData& offer : UnloggedPopups()) {
        Diagnose("popup asset NEVER READY within {}s: {}", kPopupReadinessTrackSeconds, offer.Key());
    }
}

}  // namespace frellow
