#pragma once

#include <optional>
#include <vector>

#include "tests/solitaire/support/player/deal_model.h"

namespace frellow::Solitaire {

/// Its length is the number of moves that the table counts.
using Plan = std::vector<PlannedMove>;

/// Finds a short way to the deal's goal, though not always the shortest, and the same one every time. It ignores the
/// level's limits. Nothing when it finds none, which does not prove that there is none.
///
/// It advances move by move and keeps only the most promising deals of each length; when those lead nowhere it starts
/// again and keeps more.
std::optional<Plan> FindPlan(const DealModel& deal);

}  // namespace frellow::Solitaire
