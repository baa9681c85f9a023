#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "foundation/records/ace_card_type.h"

namespace frellow {

/// The levels at which the sets of Aces become available.
struct ProgressRewardData {
    /// Both percentages, when no set lies ahead.
    static constexpr int kNoProgress = -1;

    /// Takes those that name a set, and leaves out each of the others with a warning.
    void UpdateFromJson(std::vector<ProgressRewardElement> elements);

    /// A set without a level is available from the start.
    bool IsAceCardAvailable(AceCardType set) const;
    std::optional<int> LevelOf(AceCardType set) const;

    /// The latest milestone that the level has reached; nothing before the first and beyond the last.
    std::optional<ProgressRewardElement> GetCurrentProgressReward(int level) const;

    /// How far the way to the next set was done before this level and is done with it, in percent.
    std::pair<int, int> GetCurrentProgressRewardPoint(int level) const;

    /// By ascending level.
    std::vector<ProgressRewardElement> progressRewardElementList;
};

}  // namespace frellow
