/*
 * Carries one armed attempt from a won level to an offer popup on the home screen. Arm records the
 * level, and TryCommitPendingMainMenuAttempt starts a routine that polls until the home screen is
 * active, free of popups and settled. An inner routine then asks the library repeatedly until a
 * popup shows, the library has declined or the time runs out. Those three ends consume the
 * attempt; losing the home screen or the active offers leaves it armed.
 */
#include "offers/game/driver/home_offer_attempt.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using Strings::TrueOrFalse;

constexpr double kHomeSettleSeconds = 0.5;
constexpr double kAttemptPollSeconds = 0.25;
constexpr double kHomeWaitLogIntervalSeconds = 20;
constexpr int kPopupReadyGraceSeconds = 30;
constexpr double kPopupNotReadyPollSeconds = 2;
constexpr int kPopupNotReadyMaxWaitSeconds = 300;

// Looks at the direct children of the popup holder; no canvas or no holder counts as no popup.
bool HasBlockingPopup() {
    const TopCanvas* registry = TopCanvas::Instance();
    return registry && registry->popupHolder &&
           std::ranges::any_of(registry->popupHolder->Children(), &Node::IsActiveInTree);
}

}  // namespace

void HomeOfferAttempt::Arm(int completedLevel) {
    // A second win before the attempt is consumed replaces the level and adds no second attempt.
    pendingLevel_ = completedLevel;
    pendingMainMenuAttempt_ = true;
    Diagnose("level {} completed; attempt armed. {}", completedLevel, DescribeShowGates());
}

void HomeOfferAttempt::SetHost(Node* panel) {
    widgetHost_ = panel;
    // Each call starts the settling time again: a panel set at 100 seconds is ready from 100.5.
    mainMenuReadyAt_ = Time::RealNow() + kHomeSettleSeconds;
}

bool HomeOfferAttempt::IsHomeFree() const {
    return IsHostActive() && !HasBlockingPopup();
}

bool HomeOfferAttempt::IsMainMenuReadyForOffer() const {
    return IsHomeFree() && Time::RealNow() >= mainMenuReadyAt_;
}

std::string HomeOfferAttempt::DescribeShowGates() const {
    return fmt::format(
        "gates: sdkReady={} hasActiveOffers={} pendingAttempt={} pendingLevel={} anyPopupReady={} fetches={}",
        TrueOrFalse(fetcher_->IsSdkReady()), TrueOrFalse(fetcher_->HasActiveOffers()),
        TrueOrFalse(pendingMainMenuAttempt_), pendingLevel_, TrueOrFalse(fetcher_->AnyOfferPopupReady()),
        fetcher_->FetchCount());
}

bool HomeOfferAttempt::CanAttempt() const {
    return pendingMainMenuAttempt_ && fetcher_->IsSdkReady() && fetcher_->HasActiveOffers();
}

void HomeOfferAttempt::TryCommitPendingMainMenuAttempt() {
    // Repeated calls are harmless, as a running routine is not doubled. Another call is needed
    // once the routine has ended because the offers went away.
    if (CanAttempt() && !attemptRoutine_.IsRunning()) attemptRoutine_ = Start(RetryPendingMainMenuAttempt());
}

Routine HomeOfferAttempt::RetryPendingMainMenuAttempt() {
    Diagnose("show attempt started. {}", DescribeShowGates());
    hasReportedNotReady_ = false;
    Pace logging(kHomeWaitLogIntervalSeconds);
    // Spends the turn that Pace gives at once, so the first line about waiting comes after 20
    // seconds.
    logging.TakeTurn();

    while (CanAttempt()) {
        if (IsMainMenuReadyForOffer()) {
            co_await AttemptWhileHomeIsReady();
            continue;
        }
        if (logging.TakeTurn()) {
            Diagnose("attempt armed but Home is not ready: hostActive={} blockingPopup={}", TrueOrFalse(IsHostActive()),
                     TrueOrFalse(HasBlockingPopup()));
        }
        co_await RealSeconds(kAttemptPollSeconds);
    }
}

Routine HomeOfferAttempt::AttemptWhileHomeIsReady() {
    // With the home screen ready at 0 and no popup asset, this polls every 0.25 seconds until 30,
    // reports once, polls every 2 seconds and gives up at about 330. An asset that becomes ready
    // at 100 gets the next try, and a refusal then consumes the attempt at once. Both deadlines
    // start afresh when the home screen was lost in between.
    const double readyDeadline = Time::RealNow() + kPopupReadyGraceSeconds;
    std::optional<double> notReadyDeadline;
    while (!TryShow()) {
        const bool isInGrace = Time::RealNow() < readyDeadline;
        if (!isInGrace) {
            if (fetcher_->AnyOfferPopupReady()) {
                ReportDeclined();
                break;
            }
            if (!notReadyDeadline) notReadyDeadline = Time::RealNow() + kPopupNotReadyMaxWaitSeconds;
            ReportNoPopupReady();
            if (Time::RealNow() >= *notReadyDeadline) {
                ReportAbandoned();
                break;
            }
        }
        co_await RealSeconds(isInGrace ? kAttemptPollSeconds : kPopupNotReadyPollSeconds);
        // Leaves without reaching the last line, so the attempt stays armed for later.
        if (!CanAttempt() || !IsMainMenuReadyForOffer()) co_return;
    }
    pendingMainMenuAttempt_ = false;
}

bool HomeOfferAttempt::TryShow() {
    if (!TalvexExternalOffers::Instance()->TryShowOfferPopup({{"level", pendingLevel_}})) return false;
    Diagnose("TryShowOfferPopup committed a popup for level {}", pendingLevel_);
    return true;
}

void HomeOfferAttempt::ReportDeclined() const {
    Diagnose(
        "SDK declined for {}s with a READY popup asset at level {} (level placement / session cap / inactivity); "
        "consuming attempt. events=[{}]",
        kPopupReadyGraceSeconds, pendingLevel_, fetcher_->DescribeActiveOffers());
}

void HomeOfferAttempt::ReportNoPopupReady() {
    if (std::exchange(hasReportedNotReady_, true)) return;
    TrackOffersError("popup_not_ready_timeout");
    Diagnose(
        "no popup asset ready {}s after Home became available for level {}; keeping the attempt armed. events=[{}]",
        kPopupReadyGraceSeconds, pendingLevel_, fetcher_->DescribeActiveOffers());
}

void HomeOfferAttempt::ReportAbandoned() const {
    TrackOffersError("popup_not_ready_abandoned");
    Log::Warning("{} Still no offer popup asset after {}s of ready Home time; consuming attempt for level {}.",
                 kOffersTag, kPopupNotReadyMaxWaitSeconds, pendingLevel_);
}

}  // namespace frellow
