#pragma once

#include "solitaire/hints/game_data.h"
#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

/// The hint search. It looks for the shortest chain of moves that ends in progress: a card sent to a foundation, played
/// off the talon or uncovered, or a column emptied. It never draws from the stock and never changes the table.
class TestCardLogicManager final : public TableManager<TestCardLogicManager> {
public:
    /// The best chain on this board, or an empty one. `keptDown` never goes to a foundation.
    static MoveChain Search(const GameData& board, std::optional<CardTpl> keptDown = {});

    /// The same for the table as it lies.
    MoveChain CreateHintData() const { return Search(CopyTable()); }

    /// Whether the player can still get on: by a chain of the search, or by taking a card down from a foundation,
    /// after which the search finds a chain that leaves it down. The hint offers only the first.
    static bool HasWayOn(const GameData& board);
    bool HasWayOn() const { return HasWayOn(CopyTable()); }

    /// Of the talon only the top card is copied, and nothing of the stock.
    static GameData CopyTable();
};

}  // namespace frellow::Solitaire
