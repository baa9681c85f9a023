/*
 * Names the rules that a level adds, the kind of goal first and then limits and dealing, where a
 * limit of 0 means none. A coin level with a move limit of 40 that draws three gives "coins",
 * "move limit", "draw three". Whether cards are buried is for the caller to say.
 */
#pragma once

#include <string_view>
#include <vector>

#include "foundation/config/goal_records.h"

namespace frellow::Solitaire {

/// What a level adds to plain Klondike, each of which a player has to learn.
inline std::vector<std::string_view> RulesOf(const GoalLevelData& level, bool hasBuriedCards) {
    const GoalParams& terms = level.goal.params;
    const EndGameMode mode = level.goal.GetModeGame();
    std::vector<std::string_view> rules;
    if (mode == EndGameMode::TravelCoin) rules.push_back("coins");
    if (mode == EndGameMode::MoveCardToTarget) {
        rules.push_back(terms.targetZone == TargetZone::FOUNDATIONS ? "cards home" : "cards in the columns");
    }
    if (terms.moveLimit > 0) rules.push_back("move limit");
    if (terms.timeLimit > 0) rules.push_back("time limit");
    if (level.flip3Card) rules.push_back("draw three");
    if (hasBuriedCards) rules.push_back("buried cards");
    return rules;
}

}  // namespace frellow::Solitaire
