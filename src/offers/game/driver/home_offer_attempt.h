#pragma once

#include "engine/scene/node.h"
#include "offers/game/driver/offers_fetcher.h"

namespace frellow {

/// Knows when the home screen is free, and makes there the one attempt to show an offer that a win has armed.
class HomeOfferAttempt final : public Component {
public:
    explicit HomeOfferAttempt(OffersFetcher& fetcher) : fetcher_(fetcher) {}

    void Arm(int completedLevel);
    /// Starts the attempt when one is armed and there are offers. It then waits for the home screen.
    void TryCommitPendingMainMenuAttempt();

    /// The home screen's panel, or null once it has left.
    Node* Host() const { return widgetHost_; }
    void SetHost(Node* panel);
    /// The home screen is in view, and no popup of the registry is open.
    bool IsHomeFree() const;

    /// All that decides whether an offer can show, in one line.
    std::string DescribeShowGates() const;

private:
    bool CanAttempt() const;
    bool IsHostActive() const { return widgetHost_ && widgetHost_->IsActiveInTree(); }
    bool IsMainMenuReadyForOffer() const;
    Routine RetryPendingMainMenuAttempt();
    /// Goes on until the attempt is consumed, or the home screen is no longer ready.
    Routine AttemptWhileHomeIsReady();
    bool TryShow();
    void ReportDeclined() const;
    void ReportNoPopupReady();
    void ReportAbandoned() const;

    Ref<OffersFetcher> fetcher_;
    Ref<Node> widgetHost_;
    double mainMenuReadyAt_ = 0;

    bool pendingMainMenuAttempt_ = false;
    int pendingLevel_ = 0;
    RoutineHandle attemptRoutine_;
    bool hasReportedNotReady_ = false;
};

}  // namespace frellow
