#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/config/goal_records.h"
#include "solitaire/cards/card_tpl.h"

namespace frellow::Solitaire {

/// A card of a column or a foundation, as it is stored.
struct CardSaveData {
    CardTpl cardValue;
    CardState cardState = CardState::FACE_UP;
    bool hasTravelCoin = false;
};

/// A deal in progress, as it is stored. The fields' names are the JSON members, and every pile is bottom first.
struct SaveDataOld {
    /// Nothing for a text that is not a board that can be laid out.
    static std::optional<SaveDataOld> Parse(std::string_view json);

    std::vector<std::vector<CardSaveData>> tableauCards;
    std::vector<std::vector<CardSaveData>> foundationCards;

    /// The stock, and on it the talon turned over.
    std::vector<CardTpl> stocks;
    int moves = 0;

    /// In seconds.
    int times = 0;
    int points = 0;

    /// Only older versions wrote it.
    int travelCoin = 0;
    std::optional<GoalLevelData> goalLevelData;
};

// These serve JsonArchive.
void Transfer(JsonArchive& json, CardSaveData& card);
void Transfer(JsonArchive& json, SaveDataOld& board);

}  // namespace frellow::Solitaire
