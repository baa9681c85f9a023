#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "foundation/config/goal_records.h"
#include "solitaire/hints/game_data.h"

namespace frellow::Solitaire {

/// One counted move. It names cards and not piles, so it holds whichever empty column or foundation the table picks.
struct PlannedMove {
    enum class Kind { Draw, ToFoundation, OntoCard, ToEmptyColumn };

    /// A draw from an empty stock is the recycle together with the draw that the table then makes by itself.
    Kind kind = Kind::Draw;
    CardTpl card;
    CardTpl onto;
};

/// A deal with every card in view, which changes by the table's rules. It is small, so that a search can copy it.
class DealModel {
public:
    /// A new deal of a level's deck, after any automatic moves. It needs no table.
    static DealModel OfDeck(std::span<const CardTpl> deck, const GoalLevelData& level, bool hasAutoFoundation);

    /// The table as it lies, which must be at rest.
    static DealModel OfTable();

    /// The deal as a player might imagine it: what is in view stays, and the other cards change places at random.
    DealModel Guess(RandomSource& random) const;

    /// The goal is met or, in plain Klondike, the auto-complete button is on offer.
    bool IsSolved() const;

    /// The table would declare that there is no move left.
    bool IsDeadEnd() const;

    /// How many cards are in the stock and the talon.
    int Reserve() const { return stock_.Count() + talon_.Count(); }

    int FaceDownCount() const;
    int CardsHome() const { return std::accumulate(foundations_.begin(), foundations_.end(), 0); }

    /// The useful moves of the talon's top card, and those of the columns and foundations.
    void AddTalonMoves(std::vector<PlannedMove>& moves) const;
    void AddTableMoves(std::vector<PlannedMove>& moves) const;

    /// Makes a legal move and all that the table does in answer to it.
    void Play(const PlannedMove& move);

    /// A guess at how far the goal is, for ranking deals that have had the same number of moves.
    int Distance() const;

    /// The same for deals that differ only in the order of their columns.
    std::uint64_t Hash() const;

    /// The same also for deals that differ only in how far the stock has been drawn, where every card comes round.
    std::uint64_t LayoutHash() const;

    /// The same for deals that have the same cards face down and equally many in reserve.
    std::uint32_t Family() const;

private:
    /// A card's place in FullDeck.
    using Id = std::uint8_t;
    using Pile = FixedList<Id, kDeckSize>;

    /// Six face-down cards under a run from the King to the Ace.
    static constexpr int kLongestColumn = kColumnCount - 1 + kKing;

    struct Column {
        FixedList<Id, kLongestColumn> cards;
        int faceDown = 0;
    };

    static Id IdOf(CardTpl card) { return static_cast<Id>(static_cast<int>(card.suit) * kKing + card.value - kAce); }
    static CardTpl FaceOf(Id id) { return {id % kKing + kAce, static_cast<CardSuit>(id / kKing)}; }
    static std::uint64_t Bit(Id id) { return std::uint64_t{1} << id; }

    DealModel(const GoalDefinition& goal, int drawCount, bool hasAutoFoundation);

    bool FitsFoundation(Id card) const { return foundations_[card / kKing] == card % kKing; }
    void AddColumnMoves(Id card, bool mayStartColumn, std::vector<PlannedMove>& moves) const;

    void Draw();
    Pile Lift(Id card);
    void AutoFoundation();
    bool SendHomeIfItFits(Id card);

    bool IsWanted(Id card) const;
    int WantedCardsInPlace() const;
    int CoinDistance() const;
    int CardGoalDistance() const;

    // The rules
    EndGameMode mode_;
    CardNewGoal wanted_;
    TargetZone zone_;
    int drawCount_;
    bool hasAutoFoundation_;
    bool hasLimit_;

    /// The order that a recycle restores, bottom first.
    Pile stockOrder_;

    // The cards
    std::array<Column, kColumnCount> columns_;
    std::array<int, kSuitCount> foundations_{};
    Pile stock_;
    Pile talon_;

    /// Sets of cards: those with a coin, and those taken off a foundation, which never go back by themselves.
    std::uint64_t coins_ = 0;
    std::uint64_t takenBack_ = 0;
};

}  // namespace frellow::Solitaire
