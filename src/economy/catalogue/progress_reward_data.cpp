/*
 * Keeps the list of milestones at which sets of Aces unlock and answers questions about a level
 * from it. UpdateFromJson fills the list in the order given, and the lookups by level search it
 * without sorting, so they count on ascending levels.
 */
#include "economy/catalogue/progress_reward_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ranges>

#include "engine/core/log.h"
#include "foundation/save/save_controller.h"

namespace frellow {
namespace {

constexpr int kComplete = 100;

/// In single precision, rounded up. A way of no length is already done.
int Percent(std::int64_t done, std::int64_t span) {
    if (span <= 0) return kComplete;
    return static_cast<int>(std::ceil(static_cast<float>(done) / static_cast<float>(span) * kComplete));
}

std::pair<int, int> ProgressBetween(std::int64_t from, std::int64_t to, int level) {
    // The first figure stops one level short of the second: from 10 to 14, level 13 gives 2 of 4
    // and 3 of 4, so {50, 75}. The 64-bit ends keep the subtractions from overflowing.
    return {Percent(level - from - 1, to - from), Percent(level - from, to - from)};
}

}  // namespace

void ProgressRewardData::UpdateFromJson(std::vector<ProgressRewardElement> elements) {
    std::erase_if(elements, [](const ProgressRewardElement& element) {
        if (element.CardType() != AceCardType::None) return false;
        const bool isByNumber = element.cardType != AceCardType::None;
        Log::Warning("[ProgressRewardData] The milestone of level {} names no set of Aces, \"{}\", so it is left out",
                     element.level, isByNumber ? NameOf(element.cardType) : element.cardTypeAsString);
        return true;
    });
    // Runs after the filter, so that the field of each kept entry holds a resolved set and agrees
    // with CardType().
    for (ProgressRewardElement& element : elements) element.cardType = element.CardType();
    progressRewardElementList = std::move(elements);
}

std::optional<int> ProgressRewardData::LevelOf(AceCardType set) const {
    const auto element = std::ranges::find(progressRewardElementList, set, &ProgressRewardElement::CardType);
    return element == progressRewardElementList.end() ? std::nullopt : std::optional(element->level);
}

bool ProgressRewardData::IsAceCardAvailable(AceCardType set) const {
    const std::optional<int> level = LevelOf(set);
    return !level || PlayerSave().levelSaveData.highestLevel >= *level;
}

std::optional<ProgressRewardElement> ProgressRewardData::GetCurrentProgressReward(int level) const {
    const auto& list = progressRewardElementList;
    // With milestones at 5, 10 and 20, level 12 gives the one at 10 and level 20 the one at 20,
    // while levels 4 and 21 give nothing.
    if (list.empty() || list.back().level < level) return std::nullopt;
    for (const ProgressRewardElement& element : std::views::reverse(list)) {
        if (element.level <= level) return element;
    }
    return std::nullopt;
}

std::pair<int, int> ProgressRewardData::GetCurrentProgressRewardPoint(int level) const {
    const auto& list = progressRewardElementList;
    if (list.empty() || list.back().level < level) return {kNoProgress, kNoProgress};

    // The check above ensures a hit. A level equal to a milestone still counts toward it, so with
    // 5 and 10, level 10 gives {80, 100}.
    const auto next = std::ranges::find_if(list, [level](const auto& element) { return level <= element.level; });
    return ProgressBetween(next == list.begin() ? 0 : std::prev(next)->level, next->level, level);
}

}  // namespace frellow
