#include "tests/solitaire/support/player/fair_player.h"

#include <algorithm>

namespace frellow::Solitaire {
namespace {

constexpr int kMovesAhead = 3;
constexpr int kLongestGame = 300;
constexpr float kChanceToOverlook = 0.05f;

// In points of distance. Of two lines that are nearly as good, whim may choose either.
constexpr int kPerCardHome = 2;
constexpr int kPerMove = 1;
constexpr int kWhim = 6;

/// The pace that a time limit allows for, thinking included. It is assumed, not measured.
constexpr double kSecondsPerDraw = 1.5;
constexpr double kSecondsPerCardMove = 3.5;

constexpr int kMoveLimitStep = 5;
constexpr int kTimeLimitStep = 10;

int CostOf(const DealModel& deal) {
    return deal.IsSolved() ? -1000 : deal.Distance() - deal.CardsHome() * kPerCardHome;
}

/// Looks for the best line of moves on a guess at the deal, so that it cannot profit from a hidden card.
class Thought {
public:
    Thought(const DealModel& deal, RandomSource& random) : random_(random), start_(deal.Guess(random)) {
        Consider(start_);
    }

    /// Empty when no line gains anything.
    const Plan& Best() const { return best_; }

private:
    void Consider(const DealModel& deal) {
        std::vector<PlannedMove> moves;
        deal.AddTableMoves(moves);
        deal.AddTalonMoves(moves);
        for (const PlannedMove& move : moves) {
            DealModel result = deal;
            result.Play(move);
            line_.push_back(move);
            Weigh(result);

            // There is no planning with a card that has yet to be turned up.
            const bool isSure = result.FaceDownCount() == start_.FaceDownCount() && !result.IsSolved();
            if (isSure && std::ssize(line_) < kMovesAhead) Consider(result);
            line_.pop_back();
        }
    }

    void Weigh(const DealModel& result) {
        const int gain = startCost_ - CostOf(result) - kPerMove * static_cast<int>(line_.size());
        if (gain <= 0) return;
        const int liking = gain + random_.Range(0, kWhim);
        if (liking <= bestLiking_) return;
        bestLiking_ = liking;
        best_ = line_;
    }

    RandomSource& random_;
    DealModel start_;
    int startCost_ = CostOf(start_);
    Plan line_;
    Plan best_;
    int bestLiking_ = 0;
};

int SecondsOf(const Plan& game) {
    const auto draws = std::ranges::count(game, PlannedMove::Kind::Draw, &PlannedMove::kind);
    return static_cast<int>(draws * kSecondsPerDraw + (std::ssize(game) - draws) * kSecondsPerCardMove);
}

int WithAQuarterToSpare(int needed, int step) {
    return (needed * 4 / 3 + step / 2) / step * step;
}

}  // namespace

std::optional<Plan> PlayFairly(DealModel deal, RandomSource& random) {
    Plan game;
    for (int idleDraws = 0; !deal.IsSolved();) {
        // It gives up after going round the stock twice for nothing.
        if (idleDraws > 2 * deal.Reserve() || std::ssize(game) > kLongestGame) return std::nullopt;

        const bool overlooks = deal.Reserve() > 0 && random.Value() < kChanceToOverlook;
        Plan line = overlooks ? Plan() : Thought(deal, random).Best();
        idleDraws = line.empty() ? idleDraws + 1 : 0;
        if (line.empty()) line.emplace_back();
        for (const PlannedMove& move : line) {
            if (deal.IsSolved()) break;
            deal.Play(move);
            game.push_back(move);
        }
    }
    return game;
}

Par::Par(const DealModel& deal, int mostLosses) {
    for (int attempt = 0; attempt < kTries && attempt - std::ssize(wins_) <= mostLosses; ++attempt) {
        RandomSource random(attempt);
        if (const std::optional<Plan> game = PlayFairly(deal, random)) {
            wins_.push_back({static_cast<int>(game->size()), SecondsOf(*game)});
        }
    }
}

GoalParams Par::Limit(GoalParams terms) const {
    if (terms.moveLimit > 0) terms.moveLimit = WithAQuarterToSpare(Moves(), kMoveLimitStep);
    if (terms.timeLimit > 0) terms.timeLimit = WithAQuarterToSpare(Seconds(), kTimeLimitStep);
    return terms;
}

int Par::WinPercent(const GoalParams& terms) const {
    const auto isWithin = [](int spent, int limit) { return limit == 0 || spent < limit; };
    const auto wins = std::ranges::count_if(
        wins_, [&](Win win) { return isWithin(win.moves, terms.moveLimit) && isWithin(win.seconds, terms.timeLimit); });
    return static_cast<int>(wins * 100 / kTries);
}

int Par::Median(int Win::*measure) const {
    if (wins_.empty()) return 0;
    std::vector<Win> wins = wins_;
    std::ranges::sort(wins, {}, measure);
    return wins[wins.size() / 2].*measure;
}

}  // namespace frellow::Solitaire
