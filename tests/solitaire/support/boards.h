#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "solitaire/saves/save_data_old.h"

// Boards written as text. A card is its rank and suit, "Ah" to "Ks" with "Tc" for a ten; in a column a leading "-"
// lays it face down, and a leading "$" face down with a coin. Piles are written bottom first.

namespace frellow::Solitaire {

class SnapManager;

CardTpl ParseCard(std::string_view text);

/// A board to resume from.
struct Board {
    /// Every card that is not named lies at the bottom of the stock.
    SaveDataOld Saved(const GoalLevelData& goal = {}) const;

    std::array<std::string, 7> columns;

    /// The top card of each foundation.
    std::string foundations;
    std::string stock;
};

/// No move goes on from it, none off the foundations either: their Kings find no free column, their 8s no red 9.
inline const Board kDeadEnd{.columns = {"-9c Jc", "-9s Qc", "-Tc Kc", "Ts", "Js", "Qs", "Ks"},
                            .foundations = "Kh Kd 8c 8s"};

std::string Describe(const SnapManager& pile);

std::vector<CardTpl> ShuffledDeck(std::uint64_t seed);

}  // namespace frellow::Solitaire
