#pragma once

#include <optional>
#include <vector>

#include "tests/solitaire/support/player/planner.h"

namespace frellow::Solitaire {

/// Plays a deal once as a good player does: without seeing a face-down card or knowing the stock, thinking three moves
/// ahead, now and then overlooking one, and never taking one back. It ignores the level's limits. Nothing when it
/// loses.
std::optional<Plan> PlayFairly(DealModel deal, RandomSource& random);

/// How the fair player does on one deal over many tries, the same every time. The levels' limits come from this.
class Par {
public:
    static constexpr int kTries = 60;

    /// Stops trying once it has lost more often than `mostLosses`.
    explicit Par(const DealModel& deal, int mostLosses = kTries);

    /// What the middling win takes; 0 when there was none.
    int Moves() const { return Median(&Win::moves); }
    int Seconds() const { return Median(&Win::seconds); }

    /// These terms with whichever limit they have set to a round one, of which the middling win leaves a quarter.
    GoalParams Limit(GoalParams terms) const;

    /// How many tries in a hundred were won within the limits.
    int WinPercent(const GoalParams& terms) const;

private:
    struct Win {
        int moves;
        int seconds;
    };

    int Median(int Win::*measure) const;

    std::vector<Win> wins_;
};

}  // namespace frellow::Solitaire
