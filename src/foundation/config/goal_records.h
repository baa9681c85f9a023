#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "foundation/records/card_suit.h"
#include "foundation/records/game_mode.h"

// What a level asks of the player. The fields' names are the JSON members of "level_goal_config".

namespace frellow {

class JsonArchive;

/// Which cards a goal asks for, and how many. The suit NONE and the value 0 match any card.
struct CardNewGoal {
    CardSuit cardSuit = CardSuit::NONE;
    int cardValue = 0;
    int count = 0;

    /// Whether a card counts: by its value when the goal names one, else by its suit.
    bool Counts(int value, CardSuit suit) const {
        return cardValue > 0 ? value == cardValue : cardSuit == CardSuit::NONE || suit == cardSuit;
    }
    bool operator==(const CardNewGoal&) const = default;
};

/// The cards of one tableau column that carry a travel coin. Both count from 1, positions from the bottom card.
struct CoinPlacement {
    int column = 0;
    std::vector<int> position;

    bool operator==(const CoinPlacement&) const = default;
};

/// The terms of a goal. A limit of 0 is none; the time limit is in seconds.
struct GoalParams {
    CardNewGoal cards;
    TargetZone targetZone = TargetZone::TABLEAU;
    int moveLimit = 0;
    int timeLimit = 0;
    std::vector<CoinPlacement> coinPlacements;

    /// Both count from 1. Of several placements for one column, the last holds.
    bool PlacesCoin(int column, int position) const;
    bool operator==(const GoalParams&) const = default;
};

/// A goal. The default is plain Klondike: all 52 cards, without limits.
struct GoalDefinition {
    /// An EndGameMode, as configured.
    int type = 0;
    GoalParams params{.cards{.count = 52}};

    /// Basic for a type that the game does not know.
    EndGameMode GetModeGame() const;
    bool operator==(const GoalDefinition&) const = default;
};

/// The goal of one level.
struct GoalLevelData {
    int levelId = 0;
    bool flip3Card = false;
    GoalDefinition goal;

    bool operator==(const GoalLevelData&) const = default;
};

/// Makes a goal that came from outside fit for play. A count above what the deck holds is cut to it. A goal that no
/// play could meet, or that the deal would meet before any play, gives way to `builtIn`. Each change, and each coin
/// placed off the table, is a warning that names the level and `key`. Gives false when the goal gave way.
bool MakePlayable(GoalDefinition& goal, int level, std::string_view key, const GoalDefinition& builtIn = {});

/// The same for every level of a list. A level's built-in goal is its entry in `builtIn`, else plain Klondike.
void MakePlayable(std::vector<GoalLevelData>& levels, std::string_view key, std::span<const GoalLevelData> builtIn);

// These serve JsonArchive. A goal without "params" reads as the default goal.
void Transfer(JsonArchive& json, CardNewGoal& record);
void Transfer(JsonArchive& json, CoinPlacement& record);
void Transfer(JsonArchive& json, GoalParams& record);
void Transfer(JsonArchive& json, GoalDefinition& record);
void Transfer(JsonArchive& json, GoalLevelData& record);

}  // namespace frellow
