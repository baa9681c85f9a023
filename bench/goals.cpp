/*
 * Keeps the goals in the order of their recording until Print lays them out as a table and judges
 * them.
 */
#include "bench/goals.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

namespace frellow::Goals {
namespace {

std::vector<Goal> recorded;

}  // namespace

void Record(Goal goal) {
    recorded.push_back(std::move(goal));
}

bool Print() {
    fmt::print("\n{:<42}{:>10}{:11}{}\n", "", "Measured", "", "Goal");
    for (const Goal& goal : recorded) {
        fmt::print("{:<42}{:>10.4g} {:<10}{} {:<7}{:<8}{}\n", goal.name, goal.figure, goal.unit,
                   goal.bound == Goal::Bound::AtMost ? "<=" : ">=", goal.limit, goal.IsMet() ? "met" : "MISSED",
                   goal.detail);
    }
    // With nothing recorded this is true, so a run without goals counts as a success.
    return std::ranges::all_of(recorded, &Goal::IsMet);
}

}  // namespace frellow::Goals
