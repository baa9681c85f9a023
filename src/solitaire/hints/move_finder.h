#pragma once

#include <bitset>
#include <optional>

#include "solitaire/hints/game_data.h"

namespace frellow::Solitaire {

/// Finds moves on its own copy of a board and makes them. The hint search and the level generator both play by it.
/// A card that has moved once never moves to a column again, so it cannot go round in circles.
class MoveFinder {
public:
    static bool IsValidFoundationMove(const SnapData& pile, const CardData& card);

    /// Whether a column takes the card at `index` of `source`. A King that lies on nothing stays where it is.
    static bool IsValidMove(const SnapData& destination, const SnapData& source, int index);

    /// Moves the card at `index`, with those on it, to a foundation or else the nearest column that takes it.
    /// `source` must be a pile of `board`.
    std::optional<MoveData> FindMove(SnapData& source, int index);

    GameData board;
    HintSessionData currentHintSessionData;

    /// A card just taken down from a foundation, which going straight back would get nowhere.
    std::optional<CardTpl> keptOffFoundations;

private:
    MoveData MoveCard(SnapData& source, int index, SnapData& destination);
    SnapData* NearestColumnFor(const SnapData& source, int index);

    std::bitset<kDeckSize> movedCard;
};

}  // namespace frellow::Solitaire
