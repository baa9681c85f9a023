#include "tests/solitaire/support/player/planner.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace frellow::Solitaire {
namespace {

struct Strategy {
    /// How many deals of each length it keeps, and how many of those may be of one family. Without the second bound,
    /// variations of one tempting mistake crowd out everything else.
    int deals;
    int perFamily;

    /// What a card on a foundation is worth. Little gives short plans; some deals open up only with much.
    int perCardHome;
};

constexpr std::array<Strategy, 4> kStrategies{{{100, 3, 1}, {300, 10, 12}, {1000, 4, 40}, {3000, 100, 6}}};
constexpr int kLongestPlan = 200;
constexpr int kSolved = std::numeric_limits<int>::min();

struct Position;

/// A way on from a position: some draws, and then a move. Draws alone would look like no progress, and be dropped.
struct Lead {
    const Position* from = nullptr;
    int draws = 0;
    PlannedMove move;
    int distance = 0;
    std::uint32_t family = 0;
    std::uint64_t hash = 0;
};

struct Position {
    DealModel deal;
    Lead lead;
};

class Search {
public:
    explicit Search(Strategy strategy) : strategy_(strategy) {}

    std::optional<Plan> From(const DealModel& deal) {
        seen_.insert(deal.LayoutHash());
        AddLeads(positions_.emplace_back(deal, Lead()), 0);
        for (int length = 1; length <= kLongestPlan; ++length) {
            std::vector<Lead> leads = std::move(leadsByLength_[length]);
            std::ranges::stable_sort(leads, {}, &Lead::distance);
            if (!leads.empty() && leads.front().distance == kSolved) return PlanOf(leads.front());
            FollowBest(leads, length);
        }
        return std::nullopt;
    }

private:
    static Plan PlanOf(const Lead& last) {
        Plan plan;
        for (const Lead* lead = &last; lead->from; lead = &lead->from->lead) {
            plan.push_back(lead->move);
            plan.insert(plan.end(), lead->draws, PlannedMove());
        }
        std::ranges::reverse(plan);
        return plan;
    }

    int DistanceOf(const DealModel& deal) const {
        return deal.IsSolved() ? kSolved : deal.Distance() - deal.CardsHome() * strategy_.perCardHome;
    }

    void FollowBest(const std::vector<Lead>& leads, int length) {
        std::unordered_map<std::uint32_t, int> keptOfFamily;
        int kept = 0;
        for (const Lead& lead : leads) {
            int& relatives = keptOfFamily[lead.family];
            if (relatives == strategy_.perFamily || !Follow(lead, length)) continue;
            ++relatives;
            if (++kept == strategy_.deals) return;
        }
    }

    bool Follow(const Lead& lead, int length) {
        if (!seen_.insert(lead.hash).second) return false;
        DealModel deal = lead.from->deal;
        for (int draw = 0; draw < lead.draws; ++draw) deal.Play({});
        deal.Play(lead.move);
        if (deal.IsDeadEnd()) return false;
        AddLeads(positions_.emplace_back(deal, lead), length);
        return true;
    }

    void AddLeads(const Position& from, int length) {
        DealModel deal = from.deal;
        std::vector<PlannedMove> moves;
        deal.AddTableMoves(moves);

        // The draws end when they come round to where they have been.
        std::vector<std::uint64_t> passed;
        for (int draws = 0; length + draws < kLongestPlan && std::ranges::count(passed, deal.Hash()) == 0; ++draws) {
            const auto add = [&](const PlannedMove& move, const DealModel& result) {
                leadsByLength_[length + draws + 1].push_back(
                    {&from, draws, move, DistanceOf(result), result.Family(), result.LayoutHash()});
            };
            deal.AddTalonMoves(moves);
            for (const PlannedMove& move : moves) {
                DealModel result = deal;
                result.Play(move);
                add(move, result);
            }
            moves.clear();

            // A draw is a lead of its own when the table sends the drawn card home.
            passed.push_back(deal.Hash());
            deal.Play({});
            if (deal.Reserve() < from.deal.Reserve()) return add({}, deal);
        }
    }

    Strategy strategy_;
    std::deque<Position> positions_;
    std::array<std::vector<Lead>, kLongestPlan + 1> leadsByLength_;
    std::unordered_set<std::uint64_t> seen_;
};

}  // namespace

std::optional<Plan> FindPlan(const DealModel& deal) {
    if (deal.IsSolved()) return Plan();
    for (const Strategy strategy : kStrategies) {
        if (std::optional<Plan> plan = Search(strategy).From(deal)) return plan;
    }
    return std::nullopt;
}

}  // namespace frellow::Solitaire
