/*
 * Takes each unit through loading, readiness, showing and loading again. OnFrame counts down the
 * delays and asks for loads, OnLoaded keeps the list in order of revenue, and ShowTopRevenueAd
 * shows the first ready unit. The request's actions wait in the controller until the ad is hidden,
 * fails to display or runs out of time; TakeRequest then removes them, so a second report finds
 * none. A reward may come before or after the hidden event, and `rewardsOwed_` covers the second
 * case.
 */
#include "services/ads/rv_controller.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/account_settings.h"
#include "services/ads/app_lovin_manager.h"
#include "services/ads/interstitial_cooldown_controller.h"
#include "services/host.h"

namespace frellow {
namespace {

/// How the unit at one position loads. Times are seconds.
struct LoadPlan {
    /// After the first load of the unit before it.
    float startDelay;
    // -1 is AdUnitWrapper::kNoLimit. Otherwise the unit leaves the list at this many failures in a
    // row.
    int maxAttempts;
    // The whole delay when it is constant, and otherwise the ceiling of a growing one.
    float reloadDelay;
    bool isDelayConstant;
};

/// The last row serves every later position.
constexpr LoadPlan kSchedule[] = {{0, -1, 64, false}, {10, -1, 64, false}, {30, 3, 30, true}};
constexpr float kDelayPerFailureSeconds = 2;

void RunOnce(Action& pending) {
    // Emptied before it runs, so an action that sets up another request does not have its new
    // action wiped.
    if (const Action action = std::exchange(pending, {})) action();
}

}  // namespace

void RvController::Build() {
    AndroidAdUnits = AccountSettings::GetList("mediation.rewardedUnits");
}

void RvController::Initialize() {
    AdEvents& events = Use<AdMediation>().Events(AdFormat::Rewarded);
    events.loaded.Connect(*this, &RvController::OnLoaded);
    events.loadFailed.Connect(*this, &RvController::OnLoadFailed);
    events.rewarded.Connect(*this, &RvController::OnRewarded);
    events.hidden.Connect(*this, &RvController::OnHidden);
    events.displayFailed.Connect(*this, &RvController::OnDisplayFailed);
    events.revenuePaid.Connect(*this, AppLovinManager::LogAdRevenue);
    AdUnits = AndroidAdUnits;
    SetAdUnits(AdUnits);
}

void RvController::SetAdUnits(const std::vector<std::string>& unitIds) {
    if (unitIds.empty()) Log::Warning("[RvController] Rewarded ads stay off: no unit is named.");
    _adUnitsList.clear();
    for (const std::string& unitId : unitIds) _adUnitsList.push_back({.AdUnitId = unitId});
    PreloadAll();
}

void RvController::PreloadAll() {
    // Adds up along the list: four units are first loaded after 0, 10, 40 and 70 seconds, the last
    // two sharing the final row of the plan.
    float firstLoad = 0;
    for (std::size_t position = 0; position < _adUnitsList.size(); ++position) {
        const LoadPlan& plan = kSchedule[std::min(position, std::size(kSchedule) - 1)];
        AdUnitWrapper& unit = _adUnitsList[position];
        firstLoad += plan.startDelay;
        unit.TimeBeforeLoad = firstLoad;
        unit.MaxReloadAttempts = plan.maxAttempts;
        unit.ReloadDelay = plan.reloadDelay;
        unit.IsDelayConstant = plan.isDelayConstant;
    }
}

void RvController::OnFrame() {
    for (AdUnitWrapper& unit : _adUnitsList) {
        // Negative means that no load is due. A countdown that passes zero is put back to that
        // mark in the same step, so it asks for one load only.
        if (unit.TimeBeforeLoad < 0) continue;
        unit.TimeBeforeLoad -= Time::RealDelta();
        if (unit.TimeBeforeLoad > 0) continue;
        unit.TimeBeforeLoad = AdUnitWrapper::kNotScheduled;
        Use<AdMediation>().Load(AdFormat::Rewarded, unit.AdUnitId);
    }
    if (Time::Now() >= _nextCheckTime) CheckReadiness();
    if (showingUnitId_ && Time::Now() - showStartedAt_ >= kLongestShowSeconds) GiveUpShowing();
}

void RvController::CheckReadiness() {
    _nextCheckTime = Time::Now() + _delayBetweenCheckForReady;
    for (AdUnitWrapper& unit : _adUnitsList) {
        // A unit that has never loaded stays unready. For the others the mediation's answer
        // replaces the flag, so an ad that it no longer offers is not chosen.
        unit.IsReady = unit.adInfo && Use<AdMediation>().IsReady(AdFormat::Rewarded, unit.AdUnitId);
    }
}

void RvController::OnLoaded(const AdInfo& ad) {
    const auto unit = std::ranges::find(_adUnitsList, ad.unitId, &AdUnitWrapper::AdUnitId);
    // The event covers the whole format, so it may name a unit outside this list.
    if (unit == _adUnitsList.end()) return;
    unit->adInfo = ad;
    unit->IsReady = true;
    unit->ReloadAfterFailAttempts = 0;
    // Must stay last, because sorting moves the entries and `unit` may then point at another one.
    // Units with equal revenue keep their order.
    std::ranges::stable_sort(_adUnitsList, std::greater(), &AdUnitWrapper::Revenue);
}

void RvController::OnLoadFailed(const AdError& error) {
    Log::Error("{}", error.message);
    const auto unit = std::ranges::find(_adUnitsList, error.unitId, &AdUnitWrapper::AdUnitId);
    if (unit == _adUnitsList.end()) return;
    unit->IsReady = false;
    const int failures = ++unit->ReloadAfterFailAttempts;
    // With a limit of 3, the third failure in a row drops the unit. A successful load sets the
    // count back to zero.
    if (unit->MaxReloadAttempts != AdUnitWrapper::kNoLimit && failures >= unit->MaxReloadAttempts) {
        _adUnitsList.erase(unit);
        return;
    }
    // Grows by 2 seconds per failure: 2, 4, 6 and so on, reaching a ceiling of 64 at the 32nd.
    const float growingDelay = std::min(kDelayPerFailureSeconds * static_cast<float>(failures), unit->ReloadDelay);
    unit->TimeBeforeLoad = unit->IsDelayConstant ? unit->ReloadDelay : growingDelay;
}

bool RvController::ShowTopRevenueAd(RewardedActions actions) {
    OnRewardedAdSucceeded = std::move(actions.onSucceeded);
    OnRewardedAdShowFailed = std::move(actions.onShowFailed);
    OnRewardAdHidden = std::move(actions.onHidden);
    // The list is in order of revenue, so the first ready unit is the one that pays best.
    const auto unit = std::ranges::find_if(_adUnitsList, &AdUnitWrapper::IsReady);
    if (unit == _adUnitsList.end()) {
        // Not stored with the other actions, since it can only run within this call.
        RunOnce(actions.onNotReady);
        return false;
    }
    unit->IsReady = false;
    // This and the next two steps are undone by EndShowing, which every end of a show must
    // therefore reach.
    AppLovinManager::AllowAppOpenAd(false);
    Use<ServicesHost>().SuppressOverlayForAd();
    InterstitialCooldownController::SetFullscreenAdShowing(true);
    // Set before Show, so that an end reported from then on finds its request.
    showingUnitId_ = unit->AdUnitId;
    showStartedAt_ = Time::Now();
    Use<AdMediation>().Show(AdFormat::Rewarded, unit->AdUnitId);
    return true;
}

void RvController::OnRewarded(const AdInfo& ad) {
    InterstitialCooldownController::NotifyAdCompleted();
    ForgetLostRewards();
    // Closed ads come before the one on screen, because a unit reports rewards in the order of its
    // shows. The first match is the oldest debt.
    const auto owed = std::ranges::find(rewardsOwed_, ad.unitId, &RewardOwed::unitId);
    if (owed != rewardsOwed_.end()) {
        // Taken out and erased before it runs, so the action is free to start something that
        // changes the list.
        const Action onSucceeded = std::move(owed->onSucceeded);
        rewardsOwed_.erase(owed);
        onSucceeded();
    } else if (showingUnitId_ == ad.unitId) {
        // Leaves the action empty, so OnHidden later finds nothing to pay and records no debt.
        RunOnce(OnRewardedAdSucceeded);
    }
}

void RvController::OnHidden(const AdInfo& ad) {
    const std::optional<RewardedActions> request = TakeRequest(ad.unitId);
    ForgetLostRewards();
    // The action is still present only if the reward has not been reported yet.
    if (request && request->onSucceeded && ad.isRewardDue) {
        rewardsOwed_.push_back({ad.unitId, Time::RealNow(), request->onSucceeded});
    }
    EndShowing(ad.unitId, [&] {
        if (request && request->onHidden) request->onHidden(ad.isRewardDue);
    });
}

void RvController::OnDisplayFailed(const AdError& error) {
    Log::Error("{}", error.message);
    const std::optional<RewardedActions> request = TakeRequest(error.unitId);
    // A unit that is not the one of the request runs no action, but the show is still wound up.
    EndShowing(error.unitId, request ? request->onShowFailed : Action());
}

void RvController::GiveUpShowing() {
    // A copy, because TakeRequest clears the member that it comes from.
    const std::string unitId = *showingUnitId_;
    Log::Warning("[RvController] The ad of {} has not ended {:.0f} s after it was asked for, and counts as failed.",
                 unitId, kLongestShowSeconds);
    const std::optional<RewardedActions> request = TakeRequest(unitId);
    // The request is sure to be there: the unit passed to TakeRequest is the showing one itself.
    EndShowing(unitId, request->onShowFailed);
}

void RvController::ForgetLostRewards() {
    std::erase_if(rewardsOwed_,
                  [](const RewardOwed& owed) { return Time::RealNow() - owed.closedAt > kRewardDueSeconds; });
}

std::optional<RewardedActions> RvController::TakeRequest(const std::string& unitId) {
    if (showingUnitId_ != unitId) return std::nullopt;
    // Clearing this also stops the time limit in OnFrame from ending the same show again.
    showingUnitId_.reset();
    return RewardedActions{.onSucceeded = std::exchange(OnRewardedAdSucceeded, {}),
                           .onShowFailed = std::exchange(OnRewardedAdShowFailed, {}),
                           .onHidden = std::exchange(OnRewardAdHidden, {})};
}

void RvController::EndShowing(const std::string& unitId, const Action& requestEnd) {
    InterstitialCooldownController::SetFullscreenAdShowing(false);
    const auto unit = std::ranges::find(_adUnitsList, unitId, &AdUnitWrapper::AdUnitId);
    // SetAdUnits may have replaced the list during the show. A unit no longer in it is not loaded
    // again.
    if (unit != _adUnitsList.end()) {
        unit->IsReady = false;
        Use<AdMediation>().Load(AdFormat::Rewarded, unitId);
    }
    Use<ServicesHost>().RestoreOverlayAfterAd();
    // Runs after the freeze is lifted and the overlay is back, but before app-open ads are
    // allowed, so none is let in ahead of it.
    if (requestEnd) requestEnd();
    AppLovinManager::AllowAppOpenAd(true);
}

}  // namespace frellow
